#pragma once
// The countdown panel: it fades in and out over a tenth of a second on the run clock and shows the seconds
// left rounded up, so 2.1 reads as 3.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/RunFrameStep.h"

namespace game {

class PanelCountExtendedTime : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.1f;

    // Set by the scene.
    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void awake() override;
    void onEnable() override { step_.start([this](float dt) { advance(dt); }); }
    void onDisable() override;
    void update() override { step_.tickWithoutRun(); }

    void show() { fadeTo(1); }
    void hide() { fadeTo(0); }
    void setTime(float time);

private:
    void fadeTo(float alpha);
    void advance(float dt);

    float from_ = 0;
    float to_ = 0;
    float elapsed_ = kFadeSeconds;
    RunFrameStep step_;
};

}  // namespace game
