#pragma once
// The star row of a wheel's hero and card slices: the first `star` shown, the last of them pulsing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Player;

class WheelStars {
public:
    WheelStars() = delete;

    static constexpr float kPulseAlpha = 0.1f;
    static constexpr float kPulseSeconds = 0.7f;

    static void showStars(const std::vector<engine::Ref<engine::Image>>& listStar, int star);
    // The main player, or the run's player when there is no main one.
    static Player* runPlayer();
};

}  // namespace game
