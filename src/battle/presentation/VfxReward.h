#pragma once
// A reward card shown flying to the interface: it grows in, holds, then hops to its target shrinking, and
// calls back on landing. The flight runs on frame time, paused run or not, at any game speed. A flight is
// never dropped: hiding the effect or reusing it for the next reward lands the running one at once.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

class VfxReward : public engine::Behaviour {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kTravelSeconds = 0.6f;
    static constexpr float kJumpHeight = 400;
    static constexpr float kEndScale = 0.3f;
    static constexpr float kFlightSeconds = kGrowSeconds + kHoldSeconds + kTravelSeconds;

    // Set by the scene.
    engine::Ref<engine::Transform> move;
    engine::Ref<engine::Transform> jump;

    void onDisable() override;
    void update() override { advance(engine::Time::deltaTime()); }

    virtual void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback);
    virtual void setData(int id) = 0;

    bool isFlying() const { return flying_; }

private:
    void advance(float dt);
    void land();

    engine::Vector3 from_{};
    engine::Vector3 to_{};
    std::function<void()> callback_;
    float elapsed_ = 0;
    bool flying_ = false;
};

}  // namespace game
