/*
 * Runs a one-press digging game whose result is settled before the player acts. The setData call
 * draws the content and amount, onClick plays the reveal and schedules the text and the closing,
 * and the reward is paid only once the window has closed. The flags dug_ and claimed_ keep the dig
 * and the payment to one each, and a window closed without digging pays nothing.
 */
#include "src/events/minigames/PopupDig.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/RunRewards.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {
// Handed to the treasure window as its completion callback, so the die is switched on when that
// window reports it is done.
void dieOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}
// The text-table name of a content.
std::string_view contentName(TypeReward type) {
    switch (type) {
        case TypeReward::Coin: return "Coin";
        case TypeReward::Diamond: return "Diamond";
        case TypeReward::Chest: return "Chest";
        case TypeReward::Trap: return "Trap";
        case TypeReward::TicketBossWorld: return "TicketBossWorld";
        default: return "Skeleton";
    }
}
std::string digText(std::string_view key) { return engine::Texts::get(std::string("minigame.dig.") + std::string(key)); }
}  // namespace

TypeReward PopupDig::contentOf(float v) {
    if (v < 0.1f) return TypeReward::Skeleton;
    if (v < 0.25f) return TypeReward::Coin;
    if (v < 0.4f) return TypeReward::Diamond;
    if (v < 0.6f) return TypeReward::TicketBossWorld;
    if (v < 0.8f) return TypeReward::Chest;
    return TypeReward::Trap;
}

void PopupDig::setData() {
    markSetUp();
    // Random::value includes 1; 1 reads as the top band like any value from 0.8.
    rewardType = contentOf(engine::Random::value());
    // The upper bound is excluded: coins give 50 to 100, other kinds 50 to 80. The number is drawn
    // for every kind, but only Coin and Diamond use it.
    amount = rewardType == TypeReward::Coin ? engine::Random::range(50, 101) : engine::Random::range(50, 81);
    if (engine::Image* image = reward.get()) {
        auto found = mapRewardImage.find(rewardType);
        // A kind without an entry in the map keeps the sprite the image already has.
        if (found != mapRewardImage.end()) image->setSprite(engine::Resources::load<engine::Sprite>(found->second));
    }
}

void PopupDig::lockButtons() {
    if (engine::Button* b = buttonInvistigate.get()) b->setInteractable(false);
    if (engine::Button* b = buttonRelease.get()) b->setInteractable(false);
}

void PopupDig::onClick() {
    if (dug_) return;
    // Set before anything else starts, so a second press cannot schedule another reveal, and read
    // at closing to decide whether a reward is due.
    dug_ = true;
    lockButtons();
    // The animation needs all three objects, but the waits below do not depend on it, so the game
    // still finishes without them. The hole shakes while the talk bubble shrinks, then the reward
    // grows as it rises.
    if (GroupHole && talk && reward) {
        engine::Transform* hole = GroupHole->transform();
        engine::Transform* picture = reward->gameObject()->transform();
        engine::Tweens::sequence()
            .append(engine::Tweens::doShakePosition(hole, 0.1f, 50.0f, 10, 90.0f, false, true))
            .join(engine::Tweens::doScale(talk->transform(), 0.0f, 0.1f))
            .append(engine::Tweens::doScale(picture, 1.0f, 0.1f))
            .join(engine::Tweens::doLocalMoveY(picture, kRewardHeight, 0.1f).setEase(engine::Ease::OutBack))
            .setLink(gameObject());
    }
    runWait(kShowSeconds, [this] {
        if (engine::Text* t = textDescription.get()) t->setText(description());
        // Both inner waits start when the text appears, not one after the other, so the
        // closed-trap picture is seen only if kTrapCloseSeconds is shorter than kCloseSeconds.
        if (rewardType == TypeReward::Trap)
            runWait(kTrapCloseSeconds, [this] {
                if (engine::Image* image = reward.get()) image->setSprite(engine::Resources::load<engine::Sprite>(trapClose));
            });
        runWait(kCloseSeconds, [this] { Close(); });
    });
}

std::string PopupDig::description() const {
    switch (rewardType) {
        case TypeReward::Trap:
            return CommonUtils::FormatString(digText("trap"), static_cast<int>(PERCENT_HP_LOSS_BY_TRAP * 100));
        case TypeReward::Coin:
        case TypeReward::Diamond: {
            const std::string kind(contentName(rewardType));
            // The sentence is joined from separate texts around the number: for Coin, found.start,
            // the amount, Coin.middle and Coin.end, each under minigame.dig.
            const std::string format = digText("found.start") + "{0}" + digText(kind + ".middle") + digText(kind + ".end");
            return CommonUtils::FormatString(format, amount);
        }
        default: return digText(contentName(rewardType));
    }
}

void PopupDig::onPopupAction(PopupAction action) {
    // Locked before the base class pays and hands the run back, so no press can start a dig on a
    // window that is already closed.
    if (action == PopupAction::Closed) lockButtons();
    MiniGamePopup::onPopupAction(action);
}

void PopupDig::onClosed() {
    if (dug_) claimReward();
}

void PopupDig::claimReward() {
    if (claimed_) return;
    claimed_ = true;
    switch (rewardType) {
        case TypeReward::Coin:
        case TypeReward::Diamond: RunRewards::fly(rewardType, amount, {}, {}); break;
        // The treasure step is queued while this window is handing over, before its own callback
        // runs.
        case TypeReward::Chest: MiniGameCanvas::queueTreasure1(dieOn, 1, false); break;
        case TypeReward::Trap:
            if (Player* player = RunRewards::player()) {
                // The loss is a share of the hp each hero has now: at a share of 0.1, a hero with
                // 200 loses 20. The event follows the loop, so listeners find every hero already
                // updated.
                for (const auto& hero : player->listHero) hero->updateHp(-PERCENT_HP_LOSS_BY_TRAP * hero->hp);
                OnUpdateHpAllHero::trigger(false);
            }
            break;
        case TypeReward::TicketBossWorld: OnUpdateTicketFightLeft::trigger(1); break;
        default: break;
    }
}

PopupDig* PopupDig::show() { return openWith<PopupDig>(); }

PopupDig* CanvasGlobal::showPopupDig() { return PopupDig::show(); }

}  // namespace game
