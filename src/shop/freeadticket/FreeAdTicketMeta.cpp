/*
 * Works between three shared stores: AdManager tells whether an ad paid, TimedRewardLimits keeps
 * the claim counters, and DateTimeHelper keeps the online seconds. OnEvent lowers the watch-ad
 * counter, while trackProgress reads the counters and the clock afresh on each pass, so a claim
 * made in the popup puts the badge out at the next pass without any message between the two.
 */
#include "src/shop/freeadticket/FreeAdTicketMeta.h"

#include "src/core/events/EventRegister.h"
#include "src/data/keys/Counts.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/freeadticket/UiResourceFreeAdTicket.h"

namespace game {
namespace {

int available(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false).availableCount; }

}  // namespace

void FreeAdTicketMeta::onEnable() {
    EventRegister::StartEventListener<AdActionEvent>(this);
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
}

void FreeAdTicketMeta::onDisable() {
    EventRegister::StopEventListener<AdActionEvent>(this);
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
}

void FreeAdTicketMeta::OnEvent(AdActionEvent event) {
    if (event.adFormat != AdFormat::Rewarded || event.adAction != AdActionEvent::AdAction::Hide) return;
    if (!AdManager::instance()->isGivenReward) return;
    // Stopping at 1 keeps the claim open however many more ads are watched; going to 0 here would
    // look like a claim already taken.
    if (available(TimedRewardId::FreeAdTicketWatchAd) > kWatchAdClaimable)
        TimedRewardLimits::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, 1);
}

// One ready claim is enough. The watch-ad and buy-gem counters must stand at exactly 1: above it
// the condition is not met yet, and at 0 the claim is used up.
bool FreeAdTicketMeta::badgeActive() {
    return available(TimedRewardId::FreeAdTicketWatchAd) == kWatchAdClaimable ||
           (DateTimeHelper::getNowOnlineTimeInDay() > kOnlineSecondsForReward && available(TimedRewardId::FreeAdTicket30Mins) > 0) ||
           available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

engine::Routine FreeAdTicketMeta::trackProgress(FreeAdTicketMeta* self) {
    for (;;) {
        self->lastBadge = badgeActive();
        // The counter is looked up on each pass because it may not exist yet or may have gone; one
        // that appears later gets the current state on the next pass.
        if (UiResourceFreeAdTicket* counter = UiResourceFreeAdTicket::instance()) counter->setRedNoticeActive(self->lastBadge);
        co_await engine::seconds(kBadgeInterval);
    }
}

void FreeAdTicketMeta::storeOnlineTime() {
    const int last = DateTimeHelper::getLastOnlineDate();
    const int today = DateTimeHelper::getNowDateInt();
    const int run = DateTimeHelper::getRunSecondsToday();
    if (last < today) {
        DateTimeHelper::setLastOnlineDate(today);
        // On a new day the old total is replaced, not added to: 5000 s stored for yesterday and
        // 120 s run today leave 120.
        DateTimeHelper::setOnlineTimeInDay(run);
    } else if (last == today) {
        DateTimeHelper::setOnlineTimeInDay(addClamped(DateTimeHelper::getPrevOnlineTimeInDay(), run));
    }
}

}  // namespace game
