#pragma once
// Made-up display names for the players a run shows beside the player.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

class RandomUserNames {
public:
    static const std::vector<std::string>& stockNames();
    // One stock name drawn uniformly, then lower-cased with probability one half (two draws).
    static std::string getRandomUserName();

    static constexpr std::string_view kDefaultAvatarPicture = "ui/avatars/default";
    // The avatar shown for a user who has none.
    static std::shared_ptr<engine::Sprite> getDefaultAvatarSprite();
};

}  // namespace game
