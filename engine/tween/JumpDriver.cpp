/*
 * Fixes both ends in begin(), then has apply() write a straight-line position plus a hop offset on
 * y.
 */
#include "engine/tween/JumpDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

JumpDriver::JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float jumpPower, int numJumps)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      given_(end),
      power_(jumpPower),
      jumps_(static_cast<float>(std::max(1, numJumps))) {}

void JumpDriver::begin(bool relative) {
    start_ = getter_();
    end_ = relative ? start_ + given_ : given_;
}

void JumpDriver::apply(float e, int /*incrementalLoop*/) {
    if (e <= 0 || e >= 1) {
        setter_(e <= 0 ? start_ : end_);
        return;
    }
    float along = e * jumps_;
    float hop = along - std::floor(along);
    Vector3 p = Vector3::lerpUnclamped(start_, end_, e);
    // The factor is 0 at take-off and landing and 1 halfway: with 2 jumps, e = 0.25 gives hop 0.5
    // and adds the full power_.
    p.y += power_ * 4 * hop * (1 - hop);
    setter_(p);
}

}  // namespace engine
