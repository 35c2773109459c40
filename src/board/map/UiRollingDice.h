#pragma once
// The die of the run's display. A tap rolls it: it stops taking taps, flies up and bounces down in engine
// time, shows its face, counts the roll, and 0.1 s of game time later raises RollDiceComplete. Whatever
// must keep the player from rolling turns it off and on with activeRaycatDice.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/events/IEventListener.h"
#include "src/core/events/UpwardRequests.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class UiRollingDice : public SingletonBehaviour<UiRollingDice>, public IEventListener<DiceRaycastRequest> {
public:
    static constexpr float kRiseHeight = 700.0f;
    static constexpr float kRiseScale = 1.4f;
    static constexpr float kRiseSeconds = 0.4f;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kCompleteDelay = 0.1f;
    static constexpr float kCameraDelay = 0.1f;

    // Set by the scene.
    engine::Ref<engine::GameObject> diceAnimation;
    engine::Ref<engine::Image> diceImage;
    engine::Ref<engine::Button> diceButton;
    std::vector<std::shared_ptr<engine::Sprite>> listValueDice;

    void awake() override;
    void start() override;
    void OnEvent(DiceRaycastRequest e) override;

    int resultValue() const { return resultValue_; }
    int rollCount() const { return rollCount_; }
    bool isActive() const { return isActive_; }
    float rollSpeed() const;

    void onClickRoll();
    void rollDice(std::function<void()> onComplete);
    void showResult(std::function<void()> onComplete);
    // While a round change or a move of the token holds the die, turning it on waits for the release.
    void activeRaycatDice(bool isActive);
    void holdForRoundChange(bool isHeld);
    bool isHeldForRoundChange() const { return heldForRoundChange_; }
    // Held from the throw (or a knock, or a move card) until the token lands, and through a landing's battle:
    // a window's late callback must not free the die for a walk while another is under way or a battle runs.
    void holdForTurn(bool isHeld);
    bool isHeldForTurn() const { return heldForTurn_; }
    // Only 1 to 6 force the next face.
    void setDiceResultManually(int givenResult) { manualResult_ = givenResult; }
    void resetRollCount() { rollCount_ = 0; }
    void updateRollCount() { ++rollCount_; }

private:
    void showRolling(bool on);
    void healPerRoll();

    int resultValue_ = 1;
    int rollCount_ = 0;
    int manualResult_ = 0;
    bool isActive_ = false;
    bool heldForRoundChange_ = false;
    bool heldForTurn_ = false;
    engine::Sequence rollSequence_;
};

}  // namespace game
