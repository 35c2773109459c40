#pragma once
// The coin reward of the run: the coins reach the run's player as the effect starts, an amount label rises
// while coin icons fly into the run's coin counter, and the callback runs when they land. One object, used
// again; the rise runs on the run clock and the object switches itself off when it ends.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/RunFrameStep.h"
#include "src/battle/presentation/VfxReward.h"

namespace game {

class VfxCoin : public VfxReward {
public:
    static constexpr float kRiseDelay = 0.2f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kRiseHeight = 150.0f;

    // Set by the scene.
    engine::Ref<engine::Text> textCoinValue;

    int amount() const { return amount_; }

    void setData(int id) override;
    // toPos is not used: the counter's own icon is where the coins go.
    void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) override;
    void onDisable() override;
    void update() override;

private:
    void rise(float dt);

    int amount_ = 0;
    float riseElapsed_ = 0;
    float riseFrom_ = 0;
    RunFrameStep riseStep_;
};

}  // namespace game
