#pragma once
// The player's deck on the result screen: what the screen fills in.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UiResultPlayerDeck : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textLevel;
    // The result screen's hero rows.
    std::vector<engine::Ref<engine::GameObject>> listItemHero;
};

}  // namespace game
