#pragma once
// One named animation of a figure with its own speed.
#include <string>

namespace game {

struct ScaledSpineAnimation {
    std::string animationName;
    float timeScale = 1;
};

}  // namespace game
