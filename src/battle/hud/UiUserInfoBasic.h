#pragma once
// Holds the player's name and level labels for whoever fills them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UiUserInfoBasic : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textLevel;
};

}  // namespace game
