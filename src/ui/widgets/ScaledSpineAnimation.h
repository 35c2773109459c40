#pragma once
// An animation to play by name and the speed to play it at.
#include <string>

namespace game {

struct ScaledSpineAnimation {
    std::string animationName;
    float timeScale = 1;
};

}  // namespace game
