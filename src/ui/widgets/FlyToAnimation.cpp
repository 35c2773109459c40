/*
 * Plays a one-shot flight as a coroutine: pop-in, wait, a frame-by-frame arc, then a landing that
 * snaps to the target, shrinks the object to zero scale and runs the action. The object may vanish
 * during a wait, so the reference is tested again before each use that follows one.
 */
#include "src/ui/widgets/FlyToAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Routine FlyToAnimation::IEStartAnimation(engine::Ref<engine::Transform> flying, engine::Vector3 target, engine::Vector3 start,
                                                 std::function<void()> action) {
    constexpr float kDuration = 1;
    constexpr float kHeight = 5;
    if (!flying) co_return;
    flying->setLocalScale({0.01f, 0.01f, 0.01f});
    engine::Tweens::doScale(flying.get(), 1.0f, 0.3f).setEase(engine::Ease::OutElastic).setLink(flying->gameObject());
    co_await engine::seconds(0.7);
    float elapsed = 0;
    while (elapsed < kDuration) {
        if (!flying) co_return;
        const float frame = engine::Time::deltaTime();
        // Counts the current frame in, so the first step already moves, and clamps so a long last
        // frame cannot overshoot the target.
        const float t = std::clamp((elapsed + frame) / kDuration, 0.0f, 1.0f);
        const engine::Vector3 line = start + (target - start) * t;
        // The sine is 0 at both ends and 1 halfway, so the path peaks 5 units above the straight
        // line at t = 0.5.
        flying->setPosition(line + engine::Vector3{0, 1, 0} * (kHeight * std::sin(t * std::numbers::pi_v<float>)));
        const float smooth = 3 * t * t - 2 * t * t * t;
        const float factor = std::clamp(1 - std::cos(smooth * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
        // Shrinks from 1.5 to 0.2, slowly at first: at t = 0.5 the factor is about 0.29 and the
        // scale about 1.12.
        const float scale = 1.5f + (0.2f - 1.5f) * factor;
        flying->setLocalScale({scale, scale, scale});
        elapsed += frame;
        co_await engine::nextFrame();
    }
    if (!flying) co_return;
    flying->setPosition(target);
    flying->setLocalScale({0, 0, 0});
    if (action) action();
    co_await engine::seconds(0.1);
}

}  // namespace game
