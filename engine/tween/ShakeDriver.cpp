/*
 * The constructor draws the whole path of offsets, and apply() merely interpolates along it around
 * the origin sampled by begin(). Replaying a driver therefore repeats the same shake.
 */
#include "engine/tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace engine {

ShakeDriver::ShakeDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
    // A vibrato of 10 over 0.5 s gives 5 segments: four drawn offsets and the closing zero.
    const int segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float angle = 0;
    for (int i = 0; i < segments - 1; ++i) {
        angle = i == 0 ? Random::range(0.0f, 360.0f) : angle + 180 + Random::range(-randomness, randomness);
        // With 5 segments the factors are 1, 0.75, 0.5 and 0.25.
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments - 1) : 1;
        float rad = angle * mathf::Deg2Rad;
        Vector3 offset{std::cos(rad) * strength.x, std::sin(rad) * strength.y, 0};
        if (strength.z != 0) offset.z = Random::range(-1.0f, 1.0f) * strength.z;
        offset *= fade;
        // Rounded after the fade, so the stored offsets stay whole; a faded 0.4 becomes 0.
        if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        path_.push_back(offset);
    }
    path_.push_back(Vector3::zero());
}

void ShakeDriver::begin(bool /*relative*/) { origin_ = getter_(); }

void ShakeDriver::apply(float e, int /*incrementalLoop*/) {
    if (e <= 0 || e >= 1) {
        setter_(origin_);
        return;
    }
    const float along = e * static_cast<float>(path_.size());
    // With five points, e = 0.5 gives along = 2.5 and k = 2, halfway from path_[1] to path_[2].
    const std::size_t k = std::min(path_.size() - 1, static_cast<std::size_t>(along));
    const Vector3 from = k == 0 ? Vector3::zero() : path_[k - 1];
    setter_(origin_ + Vector3::lerpUnclamped(from, path_[k], along - static_cast<float>(k)));
}

}  // namespace engine
