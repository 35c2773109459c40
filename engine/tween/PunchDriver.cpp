/*
 * begin() samples the resting value through the getter, and apply() writes it back plus a damped
 * sine along the punch vector.
 */
#include "engine/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

PunchDriver::PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                         int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      halfWaves_(static_cast<float>(std::max(1, vibrato))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::begin(bool /*relative*/) { origin_ = getter_(); }

void PunchDriver::apply(float e, int /*incrementalLoop*/) {
    if (e <= 0 || e >= 1) {
        setter_(origin_);
        return;
    }
    // With halfWaves_ 4, e = 0.125 gives 0.875, and e = 0.375 gives -0.625 before elasticity_
    // scales it.
    float swing = std::sin(e * halfWaves_ * mathf::PI) * (1 - e);
    if (swing < 0) swing *= elasticity_;
    setter_(origin_ + punch_ * swing);
}

}  // namespace engine
