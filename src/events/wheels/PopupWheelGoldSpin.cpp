/*
 * Fills the gold wheel's slots, spins it and grants the drawn slice. A spin is two tweens in a
 * row: a long eased one, then an elastic settle that takes over shortly before the first ends.
 * Both go through onSpinProgress(), which turns the wheel and ticks the pointer. The slot is fixed
 * before the wheel moves and is used as an index into items, so the cells must not be rebuilt
 * during a spin. After settling, isFirstSpin decides between paying at once and paying through the
 * close callback.
 */
#include "src/events/wheels/PopupWheelGoldSpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/battle/presentation/MetaVfxIngameCurrency.h"
#include "src/board/player/Player.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/wheels/GoldSpinRewardTable.h"
#include "src/events/wheels/ILvItemGoldSpin.h"
#include "src/events/wheels/ItemHero.h"
#include "src/events/wheels/ItemMagic.h"
#include "src/events/wheels/WheelMath.h"
#include "src/events/wheels/WheelStars.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

void turn(engine::Transform* t, float angle) {
    if (t) t->setLocalEulerAngles({0, 0, angle});
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->setActive(shown);
}
}  // namespace

void PopupWheelGoldSpin::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
    init();
}

// Rebuilds all cells, both on opening and for the second spin. It stops at the shorter of the
// reward table and the slot list. Spinning counts items while the layout counts listItem, so the
// two must be equally long for the drawn slice to be the one under the pointer.
void PopupWheelGoldSpin::init() {
    clearItems();
    const auto& slices = GoldSpinRewardTable::kSlices;
    for (std::size_t i = 0; i < slices.size() && i < listItem.size(); ++i) {
        ComponentTemplate<ILvItemGoldSpin> cell = ResourcePaths::getItemGoldSpin(slices[i].reward);
        ILvItemGoldSpin* item = cell.instantiate(listItem[i].get());
        if (!item) continue;
        item->setData(slices[i].amount, slices[i].reward);
        items.emplace_back(item);
    }
    layoutSlots(radius);
    setShown(buttonAds, false);
}

void PopupWheelGoldSpin::clearItems() {
    for (const engine::Ref<ILvItemGoldSpin>& item : items)
        if (ILvItemGoldSpin* cell = item.get()) engine::Object::destroy(cell->gameObject());
    items.clear();
}

// Slot 0 sits at the top and the rest follow clockwise. With a step of 45 degrees and radius 180,
// slot 0 has theta -90 and lands at (0, 180), and slot 1 has theta -45 and lands at about (127,
// 127). Each slot is turned by the same angle so that it faces outwards.
void PopupWheelGoldSpin::layoutSlots(int radius_) {
    const int count = static_cast<int>(listItem.size());
    if (count == 0) return;
    const float sliceStep = WheelMath::step(count);
    for (int i = 0; i < count; ++i) {
        engine::Transform* slot = listItem[static_cast<std::size_t>(i)].get();
        if (!slot) continue;
        const float theta = (sliceStep * static_cast<float>(i) - 90.0f) * kDegreesToRadians;
        const float r = static_cast<float>(radius_);
        slot->setLocalPosition({std::cos(theta) * r, -std::sin(theta) * r, 0});
        slot->setLocalEulerAngles({0, 0, -sliceStep * static_cast<float>(i)});
    }
}

void PopupWheelGoldSpin::setButtons(bool spinShown, bool adsShown, bool closeShown) {
    setShown(buttonSpin, spinShown);
    setShown(buttonAds, adsShown);
    setShown(buttonClose, closeShown);
}

// Hides all three buttons for the length of the spin, so it can be neither restarted nor closed by
// button.
void PopupWheelGoldSpin::onClickButttonSpin() {
    if (spinning_ || items.empty()) return;
    setButtons(false, false, false);
    spin();
}

void PopupWheelGoldSpin::spin() {
    const int count = static_cast<int>(items.size());
    const float from = WheelMath::reduce(angle_);
    const int slicesAhead = engine::Random::range(0, count);
    spinEnd_ = WheelMath::goldSpinEnd(from, count, slicesAhead);
    // Rounded rather than cut, because the float quotient can fall just below a whole number:
    // 39.9998 must count as step 40, not 39.
    drawnSlot_ = WheelMath::slotOf(static_cast<int>(std::lround(spinEnd_ / WheelMath::step(count))), count);
    // The duration follows the distance, so 1800 degrees at 600 per second take 3 seconds.
    spinSeconds_ = std::abs(spinEnd_ - from) / kDegreesPerSecond;
    spinning_ = true;
    settling_ = false;
    // Must come before the tween is made, since the tween's getter reads angle_ and should begin
    // at the same reduced angle the distance was measured from.
    angle_ = from;
    engine::Ref<PopupWheelGoldSpin> self(this);
    spinTween_ = engine::Tweens::to([self] { return self ? self->angle_ : 0.0f; },
                                    [self](float a) {
                                        if (self) self->onSpinStep(a);
                                    },
                                    spinEnd_, spinSeconds_)
                     .setEase(engine::Ease::InOutCubic)
                     .setLink(gameObject());
}

void PopupWheelGoldSpin::onSpinStep(float angle) {
    if (settling_) return;  // the settle drives the wheel from here; the spin runs out underneath
    onSpinProgress(angle);
    // Elapsed share times duration is the time spent so far: a 3 second spin hands over to the
    // settle at 2.8 seconds.
    if (spinTween_.elapsedPercentage() * spinSeconds_ >= spinSeconds_ - kSettleLeadSeconds) settle();
}

// Aims at the slot drawn in spin(), from wherever the wheel is now. The time is clamped, so 90
// degrees would need 0.15 seconds but get 0.3. That minimum is longer than kSettleLeadSeconds, so
// the old spin tween has run out before a new spin can clear settling_.
void PopupWheelGoldSpin::settle() {
    settling_ = true;
    const int count = static_cast<int>(items.size());
    const float from = WheelMath::reduce(angle_);
    const float target = WheelMath::settleAngle(from, drawnSlot_, count);
    const float seconds = std::clamp(std::abs(target - from) / kDegreesPerSecond, kSettleMinSeconds, kSettleMaxSeconds);
    angle_ = from;
    engine::Ref<PopupWheelGoldSpin> self(this);
    settleTween_ = engine::Tweens::to([self] { return self ? self->angle_ : 0.0f; },
                                      [self](float a) {
                                          if (self) self->onSpinProgress(a);
                                      },
                                      target, seconds)
                       .setEase(engine::Ease::OutElastic)
                       .setLink(gameObject())
                       .onComplete([self] {
                           if (self) self->onSettled();
                       });
}

void PopupWheelGoldSpin::onSettled() {
    spinning_ = false;
    // Closed by the back key during the spin: the wheel goes without paying and without its action.
    if (isClosing()) return;
    // Copied by value so that the close callback below pays this spin's slot.
    const int won = drawnSlot_;
    if (isFirstSpin) {
        grantReward(won);
        setButtons(false, true, true);
        return;
    }
    engine::Ref<PopupWheelGoldSpin> self(this);
    Close([self, won] {
        if (self) self->grantReward(won);
    });
}

void PopupWheelGoldSpin::onSpinProgress(float angle) {
    angle_ = angle;
    turn(spinBack.get(), angle);
    turn(spinContent.get(), angle);
    // At least 1, so the slice maths never gets a count of zero when the wheel has no cells.
    const int count = static_cast<int>(std::max<std::size_t>(items.size(), 1));
    const float slice = WheelMath::nearestSliceAngle(angle, count);
    // Ticks when the nearest slice changes. While a tick is running lastSliceAngle stays as it
    // was, so a change in that time is picked up on a later step. Its initial -1 makes a first
    // slice angle of 0 count as a change.
    if (std::abs(slice - lastSliceAngle) <= 0.1f || isTicking) return;
    lastSliceAngle = slice;
    engine::Transform* pointer = spinCenter.get();
    if (!pointer) return;
    isTicking = true;
    ++tickCount_;
    // Read only while no tick is running; otherwise a half-tilted pose would be taken as the rest
    // pose and the pointer would drift.
    const engine::Vector3 rest = pointer->localEulerAngles();
    const engine::Vector3 tick = tickRotation;
    engine::Ref<engine::Transform> pointerRef(pointer);
    engine::Ref<PopupWheelGoldSpin> self(this);
    engine::Tweens::to([] { return 0.0f; },
                       [pointerRef, rest, tick](float share) {
                           if (engine::Transform* p = pointerRef.get())
                               p->setLocalEulerAngles({rest.x + tick.x * share, rest.y + tick.y * share, rest.z + tick.z * share});
                       },
                       1.0f, kTickSeconds)
        .setEase(engine::Ease::InOutSine)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(pointer->gameObject())
        .onKill([self] {
            if (self) self->isTicking = false;
        });
}

// An index out of range, -1 included, a lost cell, a missing player or an unhandled reward type
// returns before the completion callback. A hero or card cell with nothing in it grants nothing
// but still reaches the callback.
void PopupWheelGoldSpin::grantReward(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    ILvItemGoldSpin* item = items[static_cast<std::size_t>(index)].get();
    Player* player = WheelStars::runPlayer();
    if (!item || !player) return;
    switch (item->reward) {
        case RewardTypeInGame::Diamond:
        case RewardTypeInGame::Gold: {
            // Shown flying from the won slot into its counter where the run has the effect; credited at once either way.
            const bool gold = item->reward == RewardTypeInGame::Gold;
            if (MetaVfxIngameCurrency* currency = MetaVfxIngameCurrency::instance()) {
                const engine::Vector3 at = item->transform()->position();
                const std::string& prefix = engine::Texts::get("vfxCoin.prefix");
                if (gold) currency->updateCoinUi(at, item->value, nullptr, prefix);
                else currency->updateDiamondUi(at, item->value, nullptr, prefix);
            } else if (gold) {
                player->updateCoin(static_cast<float>(item->value), true);
            } else {
                player->updateGem(static_cast<float>(item->value), true);
            }
            break;
        }
        case RewardTypeInGame::Hero:
            if (auto* hero = dynamic_cast<ItemHero*>(item); hero && hero->hero) player->checkToAddToListHero(hero->hero, false, false);
            break;
        case RewardTypeInGame::MagicCard:
            if (auto* card = dynamic_cast<ItemMagic*>(item); card && card->starHolder) player->checkToAddMagicCard(*card->starHolder, false);
            break;
        default: return;
    }
    if (callback) callback();
}

void PopupWheelGoldSpin::onClickAds() {
    // The cells stay until the ad has paid: a refused or missing ad leaves the wheel as it stood, with its
    // close and ad buttons.
    engine::Ref<PopupWheelGoldSpin> self(this);
    AdHelper::showRewardedVideoValidated(
        std::string(kAdItemId),
        [self] {
            if (!self || self->spinning_) return;
            // Set before the refilled wheel can be spun, so the next onSettled() takes the branch
            // that closes first and then pays.
            self->isFirstSpin = false;
            self->init();
            self->setButtons(true, false, true);
        },
        {});
}

// The callback waits until the close has finished, and runs only if the popup still exists by
// then.
void PopupWheelGoldSpin::OnClickButtonClose() {
    engine::Ref<PopupWheelGoldSpin> self(this);
    Close([self] {
        if (self && self->callback) self->callback();
    });
}

PopupWheelGoldSpin* CanvasGlobal::showPopupWheelGoldSpin(std::function<void()> action) {
    PopupWheelGoldSpin* popup = showPopup<PopupWheelGoldSpin>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

}  // namespace game
