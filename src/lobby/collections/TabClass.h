#pragma once
// The profession filter tabs: each tab is told whether the run's party has a hero of its profession.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/lobby/collections/ButtonTabClass.h"

namespace game {

class TabClass : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<ButtonTabClass>> itemClass;

    // Without a run every tab is off.
    void updateUi();
};

}  // namespace game
