#pragma once
// The element filter tabs: each tab is told whether the run's party has a hero of its element.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/lobby/collections/ButtonTabElemental.h"

namespace game {

class TabElemental : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<ButtonTabElemental>> itemElementals;

    // Without a run every tab is off.
    void updateUi();
};

}  // namespace game
