#pragma once
// A row of an ability's description: a title and its value. It only holds the two texts for the layout.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ItemAbilityDescription : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textValue;
};

}  // namespace game
