#pragma once
// Resizes its rectangle to a target width or height, keeping its own aspect ratio, once at its first
// activation (a frame later with fitDelayed, so the parent's layout has settled).
#include "engine/core/Behaviour.h"

namespace game {

class PreserveRectAspectWhileFittingSize : public engine::Behaviour {
public:
    enum class SizeToFit { Width = 0, Height = 1 };

    SizeToFit sizeToFit = SizeToFit::Width;
    bool fitDelayed = true;
    bool matchFromParent = true;

    void onEnable() override;
    void fitSize();

private:
    static engine::Routine fitAfterAFrame(PreserveRectAspectWhileFittingSize* self);
    bool started_ = false;
};

}  // namespace game
