/*
 * Fills the wheel, flies it in, spins it once and closes with the won slice as the reward. Control
 * passes from tween to tween: the intro's end enables the button, the click draws the result and
 * starts the main spin, and shortly before that spin ends settle() takes over and turns the wheel
 * to the drawn slice. angle_ is the shared state, written by onSpinProgress() in both phases and
 * read as the start of each tween. When settling completes, the popup closes and payOut() credits
 * the win.
 */
#include "src/events/wheels/PopupLuckySpin.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/events/wheels/WheelMath.h"
#include "src/ui/widgets/ItemRewardInGame.h"

namespace game {
namespace {
// Turns about z alone and ignores a missing transform, so optional wheel parts need no check by
// the caller.
void turn(engine::Transform* t, float angle) {
    if (t) t->setLocalEulerAngles({0, 0, angle});
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->setActive(shown);
}

// A run's diamonds land with the flight; its coins are credited by the flight as it starts. Outside a run
// the account's purse takes the win at once.
void payOut(const LuckySpinItem& item, engine::Vector3 from) {
    GcQuorl* run = GcQuorl::instance();
    Player* player = run ? run->player() : nullptr;
    // Covers both no run and a run without a player.
    if (!player) {
        if (item.rewardTypeInGame == RewardTypeInGame::Diamond) DiamondResource::update(item.amount, true, true);
        if (item.rewardTypeInGame == RewardTypeInGame::Gold) GoldResource::update(item.amount, true, true);
        return;
    }
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    const int amount = item.amount;
    if (item.rewardTypeInGame == RewardTypeInGame::Gold) {
        // With the effect present the credit is left to it; adding the amount here too would pay
        // twice.
        if (vfx)
            vfx->showReward(TypeReward::Coin, amount, from, {}, {});
        else
            player->updateCoin(static_cast<float>(amount), true);
    } else if (item.rewardTypeInGame == RewardTypeInGame::Diamond) {
        // The flight credits the diamonds as it lands.
        if (vfx)
            vfx->showReward(TypeReward::Diamond, amount, from, {}, {});
        else
            player->updateGem(static_cast<float>(amount), true);
    }
}
}  // namespace

void PopupLuckySpin::start() {
    fillSlots(round_);
    playIntro();
}

void PopupLuckySpin::fillSlots(int round) {
    items.clear();
    const TriState state = LuckySpinHelper::getReachingState(round);
    if (ItemNode3* decor = SpinDecor.get()) decor->setState(state);
    if (ItemNode3* decor = RibbonDecor.get()) decor->setState(state);
    for (const LuckySpinItem& slice : LuckySpinHelper::getListLuckySpinByAmount(round)) {
        // A slot without a matching holder gets no cell, yet its slice still joins items and can
        // be drawn.
        if (slice.slot >= 0 && slice.slot < static_cast<int>(listItem.size())) {
            ComponentTemplate<ItemRewardInGame> cell = ResourcePaths::getTemplateItemLuckySpin(slice.rewardTypeInGame);
            if (ItemRewardInGame* item = cell.instantiate(listItem[static_cast<std::size_t>(slice.slot)].get()))
                item->setData(slice.amount);
        }
        // The winner is looked up as items[drawnSlot_], so slices must arrive in slot order for
        // the paid slice to be the one shown at that slot.
        items.push_back(slice);
    }
}

void PopupLuckySpin::playIntro() {
    // Button and shadow stay hidden until the wheel has landed; the completion below shows them.
    setShown(buttonSpin, false);
    setShown(shadow, false);
    engine::Transform* wheel = spin.get();
    if (!wheel) {
        introDone_ = true;
        return;
    }
    // Without a target the wheel lands where it already is, so it just turns.
    const engine::Vector3 landing = targetPos ? targetPos->localPosition() : wheel->localPosition();
    engine::Tweens::doLocalMove(wheel, landing, kIntroSeconds).setEase(engine::Ease::InOutQuart);
    engine::Ref<engine::Transform> wheelRef(wheel);
    engine::Ref<PopupLuckySpin> self(this);
    // The turn takes the same second and easing as the move. Its 720 degrees are two full turns,
    // so the wheel lands upright. It rotates the outer spin transform and leaves angle_ at 0.
    engine::Tweens::to([] { return 0.0f; },
                       [wheelRef](float a) {
                           if (engine::Transform* w = wheelRef.get()) turn(w, a);
                       },
                       kIntroTurnDegrees, kIntroSeconds)
        .setEase(engine::Ease::InOutQuart)
        .setLink(gameObject())
        .onComplete([self] {
            if (!self) return;
            self->introDone_ = true;
            setShown(self->buttonSpin, true);
            setShown(self->shadow, true);
        });
}

void PopupLuckySpin::onClickButtonSpin() {
    // drawnSlot_ is not reset after a spin, so it limits the popup to one spin even once spinning_
    // is false again.
    if (!introDone_ || spinning_ || drawnSlot_ >= 0) return;
    spinLucky();
    setShown(buttonSpin, false);
}

void PopupLuckySpin::spinLucky() {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    const float from = angle_;
    // At least five full turns plus a random extra. From 0 with an extra of 360 the end is 2160
    // degrees, which at 600 degrees per second takes 3.6 seconds.
    spinEnd_ = from + kTurnsDegrees + static_cast<float>(engine::Random::range(0, kExtraDegrees));
    // The result is fixed here, before the wheel moves: settleIndex_ is the number of slice steps
    // to the resting angle, and drawnSlot_ the matching index into items.
    settleIndex_ = WheelMath::luckySettleIndex(spinEnd_, count);
    drawnSlot_ = WheelMath::slotOf(settleIndex_, count);
    spinSeconds_ = std::abs(spinEnd_ - from) / kDegreesPerSecond;
    spinning_ = true;
    engine::Ref<PopupLuckySpin> self(this);
    spinTween_ = engine::Tweens::to([self] { return self ? self->angle_ : 0.0f; },
                                    [self](float a) {
                                        if (self) self->onSpinStep(a);
                                    },
                                    spinEnd_, spinSeconds_)
                     .setEase(engine::Ease::InOutCubic)
                     .setLink(gameObject());
}

void PopupLuckySpin::onSpinStep(float angle) {
    // Once settling has begun, a late step of the main spin must not move the wheel against the
    // settling tween.
    if (settling_) return;
    // Runs before the time check, so settle() starts from the angle just reached.
    onSpinProgress(angle);
    // Elapsed share times duration gives elapsed seconds. A 3.6 second spin hands over at about
    // 3.4 seconds, just short of spinEnd_.
    if (spinTween_.elapsedPercentage() * spinSeconds_ >= spinSeconds_ - kSettleLeadSeconds) settle();
}

void PopupLuckySpin::settle() {
    // Set before the kill, so a step triggered by it returns at once.
    settling_ = true;
    spinTween_.kill();
    // Stops a running arrow tick by its id, the arrow itself; the tick's onKill puts the arrow
    // back at rest, so later ticks start from the right angle.
    if (arrow) engine::Tweens::kill(arrow.get());
    isTicking = false;
    const float from = angle_;
    // The same step count that chose the slot gives the target, so the resting angle and the paid
    // slice agree.
    const float target = WheelMath::step(static_cast<int>(items.size())) * static_cast<float>(settleIndex_);
    engine::Ref<PopupLuckySpin> self(this);
    engine::Tweens::to([self] { return self ? self->angle_ : 0.0f; },
                       [self](float a) {
                           if (self) self->onSpinProgress(a);
                       },
                       target, std::abs(target - from) / kSettleDegreesPerSecond)
        .setEase(engine::Ease::OutElastic)
        .setLink(gameObject())
        .onComplete([self] {
            if (!self) return;
            self->spinning_ = false;
            // Paid on completion, when the wheel has stopped swinging.
            self->presentWinningReward(self->drawnSlot_);
        });
}

void PopupLuckySpin::onSpinProgress(float angle) {
    angle_ = angle;
    turn(spinBack.get(), angle);
    turn(spinContent.get(), angle);
    // The count is raised to at least 1, so an empty wheel does not pass zero slices to the
    // helper.
    const float slice = WheelMath::nearestSliceAngle(angle, static_cast<int>(std::max<std::size_t>(items.size(), 1)));
    engine::Transform* pointer = arrow.get();
    // The arrow ticks when the nearest slice changes, one tick at a time. lastSliceAngle is stored
    // just when a tick starts, so a change during a tick can still set one off afterwards.
    if (slice == lastSliceAngle || isTicking || !pointer) return;
    lastSliceAngle = slice;
    isTicking = true;
    // Read while no tick is running, so this is the arrow's true resting rotation.
    const engine::Vector3 rest = pointer->localEulerAngles();
    const engine::Vector3 tick = tickRotation;
    engine::Ref<engine::Transform> pointerRef(pointer);
    engine::Ref<PopupLuckySpin> self(this);
    engine::Tweens::to([] { return 0.0f; },
                       [pointerRef, rest, tick](float share) {
                           if (engine::Transform* p = pointerRef.get())
                               p->setLocalEulerAngles({rest.x + tick.x * share, rest.y + tick.y * share, rest.z + tick.z * share});
                       },
                       1.0f, kTickSeconds)
        .setEase(engine::Ease::Linear)
        .setLoops(2, engine::LoopType::Yoyo)
        .setId(pointer)
        .setLink(pointer->gameObject())
        .onKill([self, pointerRef, rest] {
            if (engine::Transform* p = pointerRef.get()) p->setLocalEulerAngles(rest);
            if (self) self->isTicking = false;
        });
}

void PopupLuckySpin::presentWinningReward(int index) {
    if (isClosing() || index < 0 || index >= static_cast<int>(items.size())) return;
    // Item and position are copied before closing, so the pay-out does not need the popup to exist
    // any more.
    const LuckySpinItem item = items[static_cast<std::size_t>(index)];
    const engine::Vector3 from = transform()->position();
    Close([item, from] { payOut(item, from); });
}

}  // namespace game
