/*
 * Flies a reward object from one point to another and runs a callback on arrival. showVfx stores
 * the flight and resets the transforms, advance works out each scale and position from elapsed_,
 * and land ends the flight. The root transform carries the growth, move the travel and the
 * shrinking, and jump the hop, so the three motions don't overwrite each other.
 */
#include "src/battle/presentation/VfxReward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace game {
namespace {

float outQuart(float t) { return 1 - std::pow(1 - t, 4.0f); }
float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
// The max keeps a rounding error from handing sqrt a negative number.
float outCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }

}  // namespace

void VfxReward::showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) {
    if (flying_) land();
    gameObject()->setActive(true);
    from_ = fromPos;
    to_ = toPos;
    callback_ = std::move(callback);
    elapsed_ = 0;
    flying_ = true;
    if (engine::Transform* m = move.get()) {
        m->setPosition(fromPos);
        m->setLocalScale({1, 1, 1});
    }
    if (engine::Transform* j = jump.get()) j->setLocalPosition({0, 0, 0});
    transform()->setLocalScale({0, 0, 0});
}

void VfxReward::onDisable() {
    // Whoever waits on the card gets it even when the effect is hidden mid-flight.
    if (flying_) land();
}

void VfxReward::advance(float dt) {
    if (!flying_) return;
    elapsed_ += dt;
    const float grow = std::clamp(elapsed_ / kGrowSeconds, 0.0f, 1.0f);
    const float g = outQuart(grow);
    transform()->setLocalScale({g, g, g});
    // Travel stays 0 for the first second and reaches 1 at 1.6 s. At 1.3 s it is 0.5: the card has
    // covered 0.25 of the way and its scale is 1 - 0.7 * 0.75 = 0.475.
    const float travel = std::clamp((elapsed_ - kGrowSeconds - kHoldSeconds) / kTravelSeconds, 0.0f, 1.0f);
    if (engine::Transform* m = move.get()) {
        const float p = inQuad(travel);
        m->setPosition(from_ + (to_ - from_) * p);
        const float s = 1 + (kEndScale - 1) * outQuad(travel);
        m->setLocalScale({s, s, s});
    }
    if (engine::Transform* j = jump.get()) {
        // Up over the first half of the travel, back down over the second.
        const float half = travel < 0.5f ? travel * 2 : (1 - travel) * 2;
        j->setLocalPosition({0, kJumpHeight * outCirc(half), 0});
    }
    if (elapsed_ >= kFlightSeconds) {
        land();
        gameObject()->setActive(false);
    }
}

void VfxReward::land() {
    flying_ = false;
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // showVfx on this object doesn't have its new one wiped here.
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

}  // namespace game
