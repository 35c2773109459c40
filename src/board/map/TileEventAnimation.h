#pragma once
// The figure of a tile's event object: an idle loop, a one-shot play that falls back to idle, and a
// one-shot close. Every part of it runs at the idle animation's speed; a missing animation plays nothing.
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class TileEventAnimation : public engine::Behaviour {
public:
    // Set by the scene.
    std::optional<ScaledSpineAnimation> idle, play, close;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    float timeScale = 1;

    void start() override;
    void playAnimIdle();
    void playAnimPlay();
    void playAnimClose();
    void setTimeScale(float timeScale_);

private:
    float idleSpeed() const { return idle ? idle->timeScale : 1.0f; }
};

}  // namespace game
