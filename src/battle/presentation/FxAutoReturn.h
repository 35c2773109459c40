#pragma once
// A pooled one-shot effect (death burst, hit spark): it swells and fades over its life on the run clock, then
// deactivates itself, which hands it back to its inactive-reuse pool.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/presentation/RunFrameStep.h"

namespace game {

class FxAutoReturn : public engine::Behaviour {
public:
    // Set by the scene.
    float lifetime = 0.5f;
    float startScale = 0.6f;
    float endScale = 1.4f;
    engine::Ref<engine::SpriteRenderer> sprite;

    void onEnable() override;
    void onDisable() override;
    void update() override { step_.tickWithoutRun(); }

    float elapsed() const { return elapsed_; }

private:
    void advance(float dt);
    void apply();

    float elapsed_ = 0;
    RunFrameStep step_;
};

}  // namespace game
