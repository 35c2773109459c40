#pragma once
// A named clip of a given length, as an animator state plays it.
#include <string>

namespace engine {

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length) : name(std::move(name)), length(length > 0 ? length : 0) {}

    std::string name;
    float length = 0;  // seconds
};

}  // namespace engine
