#pragma once
// Runs a saturated colour round the wheel (red, magenta, blue, cyan, green, yellow, red) and reports each
// colour. Each cycle is six one-channel steps of durationPerRound / 3, so it lasts twice durationPerRound.
// The steps are tweens bound to no object, so the wheel keeps turning after its caller goes away.
#include <functional>

#include "engine/render/Color.h"

namespace game {

class ColorWheelTweener {
public:
    ColorWheelTweener() = delete;

    static void tweenColorWheel(int round, float durationPerRound, std::function<void(engine::Color)> callbackColor,
                                std::function<void()> onComplete);
};

}  // namespace game
