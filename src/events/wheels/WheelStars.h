#pragma once
// The frame and star row of a wheel's hero and card slices: the first `star` stars shown, the last of them
// pulsing.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class Player;

class WheelStars {
public:
    WheelStars() = delete;

    static constexpr float kPulseAlpha = 0.1f;
    static constexpr float kPulseSeconds = 0.7f;
    static constexpr std::string_view kFramesFolder = "ui/frames";
    static constexpr std::string_view kPlainFrame = "Common";

    static void showStars(const std::vector<engine::Ref<engine::Image>>& listStar, int star);
    // The frame of the offer's grade; the plain frame without an offer.
    static void showFrame(engine::Image* frame, std::optional<Grade> grade);
    // The main player, or the run's player when there is no main one.
    static Player* runPlayer();
};

}  // namespace game
