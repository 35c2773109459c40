/*
 * Runs a roll from the tap to the result and decides when the die may be tapped. rollDice turns
 * the die off, sets the turn hold and plays the flight; showResult then heals, picks the face,
 * counts the roll and schedules RollDiceComplete. Two independent holds, one for the turn and one
 * for a round change, block turning the die on, and both must be clear before
 * activeRaycatDice(true) works.
 */
#include "src/board/map/UiRollingDice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/battle/presentation/MetaMapDragging.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/device/UiWidthScaler.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"

namespace game {

void UiRollingDice::awake() {
    SingletonBehaviour<UiRollingDice>::awake();
    EventManager::AddListener<DiceRaycastRequest>(this);
    if (engine::Button* button = diceButton.get()) {
        engine::Ref<UiRollingDice> self(this);
        button->onClick.addListener([self] {
            if (UiRollingDice* dice = self.get()) dice->onClickRoll();
        });
    }
}

void UiRollingDice::start() { showRolling(false); }

// Heard from waking on, active or not, and only by the registered die, as instance() would reach it.
void UiRollingDice::OnEvent(DiceRaycastRequest e) {
    if (instance() == this) activeRaycatDice(e.isActive);
}

float UiRollingDice::rollSpeed() const { return GameHelper::getTimeScaleMathf(); }

// The flying die and the resting image swap, so only one of them shows at a time.
void UiRollingDice::showRolling(bool on) {
    if (engine::GameObject* flying = diceAnimation.get()) flying->setActive(on);
    if (engine::Image* image = diceImage.get()) image->gameObject()->setActive(!on);
}

void UiRollingDice::onClickRoll() {
    if (GcQuorl* run = partner<GcQuorl>("UiRollingDice")) run->wait(kCameraDelay, [] { MoveCameraEvent::trigger(); });
    rollDice({});
    OnRollingDice::trigger(false);
    GcQuorl* run = partner<GcQuorl>("UiRollingDice");
    if (Player* player = run ? run->player() : nullptr; player && !player->checkIsFirstGame()) player->playedFirstGame();
}

void UiRollingDice::rollDice(std::function<void()> onComplete) {
    activeRaycatDice(false);
    // From here other code's requests to turn the die on are refused until holdForTurn(false).
    holdForTurn(true);
    // Every roll is announced, the tutorial's too; the board has one player, the main one.
    if (GcQuorl* run = partner<GcQuorl>("UiRollingDice")) OnPlayerRollDice::trigger(engine::Ref<Player>(run->player()));
    showRolling(true);
    // Stops an unfinished flight, which would otherwise move the same transform as the new one.
    rollSequence_.kill();
    engine::GameObject* flying = diceAnimation.get();
    if (!flying) {
        showResult(std::move(onComplete));
        return;
    }
    engine::Transform* t = flying->transform();
    // Height and scale are read before the flight so that the fall can bring the die back to them.
    const float h = t->localPosition().y;
    const engine::Vector3 s = t->localScale();
    // Speed divides the durations: at 2 the rise takes 0.2 s and the fall 0.25 s, against 0.4 s
    // and 0.5 s at 1.
    const float speed = rollSpeed();
    const float top = kRiseHeight * UiWidthScaler::WidthScaleAll();
    engine::Ref<UiRollingDice> self(this);
    rollSequence_ = engine::Tweens::sequence()
                        .append(engine::Tweens::doLocalMoveY(t, top, kRiseSeconds / speed).setEase(engine::Ease::OutQuad))
                        .join(engine::Tweens::doScale(t, s * kRiseScale, kRiseSeconds / speed).setEase(engine::Ease::OutQuad))
                        .append(engine::Tweens::doLocalMoveY(t, h, kFallSeconds / speed).setEase(engine::Ease::OutBounce))
                        .join(engine::Tweens::doScale(t, s, kFallSeconds / speed).setEase(engine::Ease::OutBounce))
                        .setLink(flying)
                        .onComplete([self, onComplete = std::move(onComplete)] {
                            if (UiRollingDice* dice = self.get()) dice->showResult(onComplete);
                        });
}

// Each held card heals separately, and the amount is cut to a whole number: maxHp 90 with a share
// of 0.25 gives 22, not 22.5.
void UiRollingDice::healPerRoll() {
    GcQuorl* run = partner<GcQuorl>("UiRollingDice");
    Player* player = run ? run->player() : nullptr;
    if (!player) return;
    for (MagicCardId card : {MagicCardId::teamHealPerDiceRollRare, MagicCardId::teamHealPerDiceRollEpic}) {
        if (!player->getMagicCard(card)) continue;
        const float share = player->getMagicCardFirstValue(card);
        for (auto& hero : player->listHero)
            hero->updateHp(static_cast<float>(static_cast<int>(hero->maxHp * share)));
    }
}

void UiRollingDice::showResult(std::function<void()> onComplete) {
    healPerRoll();
    showRolling(false);
    int face = 0;
    // A forced face serves one roll and is then cleared. Any other stored value, such as the
    // default 0, leads to a random face.
    if (manualResult_ >= 1 && manualResult_ <= 6) {
        face = manualResult_;
        manualResult_ = 0;
    } else {
        face = engine::Random::range(1, 7);
    }
    resultValue_ = face;
    if (engine::Image* image = diceImage.get(); image && static_cast<int>(listValueDice.size()) >= face)
        image->setSprite(listValueDice[static_cast<std::size_t>(face - 1)]);
    // The event comes after the delay, so its listeners already see the new resultValue_ and
    // rollCount_.
    if (GcQuorl* run = partner<GcQuorl>("UiRollingDice")) run->wait(kCompleteDelay, [] { RollDiceComplete::trigger(); });
    updateRollCount();
    // With no token on a shown board (a battle hides it) no walk follows, so nothing will land to release the die.
    GcQuorl* run = partner<GcQuorl>("UiRollingDice");
    StageMap* map = run ? run->stageMap() : nullptr;
    if (!map || !map->isActiveAndEnabled() || !map->heroInMap()) holdForTurn(false);
    if (onComplete) onComplete();
}

void UiRollingDice::activeRaycatDice(bool isActive) {
    // Turning off always goes through, while a refused request to turn on is not remembered.
    // Clearing a hold only resets its flag, so the die stays off until someone asks again.
    if (isActive && (heldForRoundChange_ || heldForTurn_)) return;
    isActive_ = isActive;
    OnRollingDice::trigger(isActive);
    if (engine::Button* button = diceButton.get()) button->setInteractable(isActive);
    if (engine::Image* image = diceImage.get()) image->setRaycastTarget(isActive);
    if (MetaMapDragging* dragging = MetaMapDragging::instance()) dragging->setDraggable(isActive);
}

void UiRollingDice::holdForTurn(bool isHeld) {
    heldForTurn_ = isHeld;
    if (isHeld) activeRaycatDice(false);
}

void UiRollingDice::holdForRoundChange(bool isHeld) {
    heldForRoundChange_ = isHeld;
    if (isHeld) activeRaycatDice(false);
}

}  // namespace game
