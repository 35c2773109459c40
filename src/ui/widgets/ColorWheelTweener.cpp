/*
 * Chains tweens that each move one colour channel: a tween's completion advances the step and
 * calls runStep again until the rounds are used up. The callbacks share ownership of the Wheel,
 * which keeps it alive as long as the chain runs.
 */
#include "src/ui/widgets/ColorWheelTweener.h"

#include <memory>

#include "engine/tween/Tweens.h"

namespace game {
namespace {
struct Wheel {
    int rounds = 0;
    int round = 0;
    int stepIndex = 0;
    float stepSeconds = 0;
    engine::Color color = engine::Color::red();
    std::function<void(engine::Color)> callbackColor;
    std::function<void()> onComplete;
};

struct Step {
    float engine::Color::*channel;
    float from, to;
};

// The order matters, as each step changes one channel and relies on the values the earlier ones
// left: from red (1,0,0), raising b gives magenta (1,0,1), then lowering r gives blue (0,0,1).
constexpr Step kSteps[] = {
    {&engine::Color::b, 0, 1}, {&engine::Color::r, 1, 0}, {&engine::Color::g, 0, 1},
    {&engine::Color::b, 1, 0}, {&engine::Color::r, 0, 1}, {&engine::Color::g, 1, 0},
};

void runStep(const std::shared_ptr<Wheel>& wheel) {
    if (wheel->stepIndex == 6) {
        wheel->stepIndex = 0;
        ++wheel->round;
    }
    // A round count of zero or less completes here at once, with no colour reported.
    if (wheel->round >= wheel->rounds) {
        if (wheel->onComplete) wheel->onComplete();
        return;
    }
    if (wheel->stepIndex == 0) wheel->color = engine::Color::red();
    const Step step = kSteps[wheel->stepIndex];
    // Only the tween's starting value; the running one is written to wheel->color.
    float value = step.from;
    engine::Tweens::to([value] { return value; },
                       [wheel, step](float v) {
                           wheel->color.*step.channel = v;
                           if (wheel->callbackColor) wheel->callbackColor(wheel->color);
                       },
                       step.to, wheel->stepSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([wheel] {
            ++wheel->stepIndex;
            runStep(wheel);
        });
}
}  // namespace

void ColorWheelTweener::tweenColorWheel(int round, float durationPerRound, std::function<void(engine::Color)> callbackColor,
                                        std::function<void()> onComplete) {
    auto wheel = std::make_shared<Wheel>();
    wheel->rounds = round;
    wheel->stepSeconds = durationPerRound / 3;
    wheel->callbackColor = std::move(callbackColor);
    wheel->onComplete = std::move(onComplete);
    runStep(wheel);
}

}  // namespace game
