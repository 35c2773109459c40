#pragma once
// A lobby figure that stands idle or runs, on track 0 of its skeleton.
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"

namespace game {

class CharacterPreviewFigure : public engine::Behaviour {
public:
    std::string animIdle = "idle";
    std::string animRun = "run";
    engine::SkeletonGraphic* skeleton = nullptr;

    void showIdleAnimation();
    // The run's pace: the time scale of track 0's entry.
    void showRunAnimation(float speedScale);
};

}  // namespace game
