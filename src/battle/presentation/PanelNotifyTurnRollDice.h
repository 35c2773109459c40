#pragma once
// The notice that a player is to roll: it pops in, stays a second and shrinks away, on frame time whatever
// the run's pause and the game speed. A new notice restarts the second, so it is never cut short by the one before.
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class PanelNotifyTurnRollDice : public SingletonBehaviour<PanelNotifyTurnRollDice> {
public:
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kShownSeconds = 1.0f;

    // Set by the scene.
    engine::Ref<engine::Text> textNotification;

    void awake() override;
    void update() override { advance(engine::Time::deltaTime()); }

    void show(const std::string& content);
    void hideDelayed(float time);

    bool isShown() const { return phase_ != Phase::Rest; }

private:
    enum class Phase { Rest, In, Hold, Out };
    void advance(float dt);
    void setScale(float s);

    Phase phase_ = Phase::Rest;
    float elapsed_ = 0;
    float hideAt_ = 0;
};

}  // namespace game
