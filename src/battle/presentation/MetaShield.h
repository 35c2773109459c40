#pragma once
// The run's shield indicator: its counter and the counter's text.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaShield : public SingletonBehaviour<MetaShield> {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> shieldCount;
    engine::Ref<engine::Text> textShield;

    // The counter shows while there is a shield to count: for a positive value only.
    void setAcativeShield(int shield);
    void SetTextShield(const std::string& text);
};

}  // namespace game
