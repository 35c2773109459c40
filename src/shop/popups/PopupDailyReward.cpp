/*
 * Runs a seven-day login calendar that starts over after its last day. The signed-day count, taken
 * modulo kDays, picks the reward, and the daily allowance decides whether one is waiting. A claim
 * goes through grantDay, which records and pays it without needing the window; claimTheReward then
 * updates the cells and buttons. The doubled claim comes by way of an ad and is followed by an
 * offer to remove ads.
 */
#include "src/shop/popups/PopupDailyReward.h"

#include <memory>

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {

// Row i holds the rewards of day i + 1. Both users index it below kDays, so it needs at least that
// many rows.
const std::vector<std::vector<PackageItem>>& PopupDailyReward::listReward() {
    static const std::vector<std::vector<PackageItem>> table = {
        {{RewardType::Gold, 1000, 0}},
        {{RewardType::Diamond, 100, 0}},
        {{RewardType::HeroFragment, 1, 6}},
        {{RewardType::NormalRelicChestKey, 5, 0}},
        {{RewardType::HeroFragment, 1, 13}},
        {{RewardType::EquipmentEnhancementStone, 10, 0}},
        {{RewardType::HeroFragment, 1, 22}, {RewardType::SpecialRelicChestKey, 3, 0}, {RewardType::EquipmentAdvancementStone, 5, 0}},
    };
    return table;
}

bool PopupDailyReward::isClaimWaiting() {
    return TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyLogin, false).availableCount > 0;
}

void PopupDailyReward::Open() {
    Popup::Open();
    refreshDays();
}

void PopupDailyReward::refreshDays() {
    const bool waiting = isClaimWaiting();
    // The last day to mark as claimed or ready. With 9 days signed and a claim waiting it is 9 % 7
    // + 1 = 3: days 1 and 2 are claimed and day 3 is ready. With none waiting it is 2, so day 3
    // stays locked.
    const int cut = DateTimeHelper::getSignedDay() % kDays + (waiting ? 1 : 0);
    for (int day = 1; day <= kDays && day <= static_cast<int>(listItemDailyReward.size()); ++day) {
        ILvDailyReward* cell = listItemDailyReward[static_cast<std::size_t>(day - 1)].get();
        if (!cell) continue;
        cell->setData(day, listReward()[static_cast<std::size_t>(day - 1)]);
        if (day < cut)
            cell->setClaimed();
        else if (day == cut && waiting)
            cell->setReadyClaim();
        else if (day == cut)
            cell->setClaimed();
        else
            cell->setUnclaimed();
    }
    // Both buttons spend the same daily claim, so they go on and off together.
    if (buttonAdx2) buttonAdx2->setInteractable(waiting);
    if (buttonGet) buttonGet->setInteractable(waiting);
}

void PopupDailyReward::onClickButtonGetX2() {
    if (!isClaimWaiting()) return;
    engine::Ref<PopupDailyReward> self(this);
    // If the window is gone when the ad pays, the day is still granted doubled, only without
    // touching cells or buttons.
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self] {
        if (PopupDailyReward* popup = self.get()) {
            popup->onWatchAdSuccess();
        } else if (grantDay(2)) {
            queueRemoveAdOffer();
        }
    }, nullptr);
}

std::optional<int> PopupDailyReward::grantDay(int multiply) {
    // Checked again here because the plain claim may have been taken while the ad was running; the
    // day then pays only once.
    if (!isClaimWaiting()) return std::nullopt;
    TimedRewardLimits::countToNextReward(TimedRewardId::DailyLogin, 1);
    // Read before it is raised, as the old count is the index of the day being paid. With 8
    // signed, index 1 pays 100 diamonds, or 200 when doubled, and 9 is stored.
    const int claimed = DateTimeHelper::getSignedDay();
    DateTimeHelper::setSignedDay(claimed + 1);
    const int day = claimed % kDays;
    // A copy, because the amounts are multiplied below and the shared table must keep its own.
    std::vector<PackageItem> rewards = listReward()[static_cast<std::size_t>(day)];
    for (PackageItem& reward : rewards) reward.amount *= multiply;
    PopupListPackageReward::show(ProductPackageHelper::validateListPackageItem(rewards, 1.0f),
                                 engine::Texts::get("reward.claimed"), true);
    // Triggered after the claim is counted, so listeners that ask isClaimWaiting see the new
    // state.
    CheckNotificationEvent::trigger();
    return day;
}

bool PopupDailyReward::claimTheReward(int multiply) {
    const std::optional<int> day = grantDay(multiply);
    // Tests whether a day was granted, not its number: index 0 is the first day and a valid claim.
    if (!day) return false;
    if (static_cast<std::size_t>(*day) < listItemDailyReward.size())
        if (ILvDailyReward* cell = listItemDailyReward[static_cast<std::size_t>(*day)].get()) cell->setClaimed();
    if (buttonAdx2) buttonAdx2->setInteractable(false);
    if (buttonGet) buttonGet->setInteractable(false);
    return true;
}

void PopupDailyReward::onWatchAdSuccess() {
    if (claimTheReward(2)) queueRemoveAdOffer();
}

// Static, so the offer can follow an ad that outlived the window. Without a queue instance no
// offer is made. The queue's completion callback is handed on to the offer check, which has to
// call it for the action to finish.
void PopupDailyReward::queueRemoveAdOffer() {
    if (PopupQueueMeta* queue = PopupQueueMeta::instance())
        queue->addToQueue(std::make_shared<ActionRunner>(
            [](ActionRunner::OnComplete onComplete) { AdHelper::checkForShowingPopupRemoveAd(onComplete); }));
}

}  // namespace game
