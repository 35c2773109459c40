/*
 * Feeds the watch-ad counter from ad events, polls the three ticket counters for a claim that is
 * ready, and books the seconds played today. TimedRewardLimits holds the counters, so events and
 * polling meet only there: an ad lowers a counter, and the next pass of trackProgress sees it and
 * raises a FreeAdTicketBadge event.
 */
#include "src/shop/freeadticket/FreeAdTicketBehaviour.h"

#include "src/core/events/EventRegister.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/Counts.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdManager.h"

namespace game {
namespace {

int available(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false).availableCount; }

}  // namespace

void FreeAdTicketBehaviour::onEnable() {
    EventRegister::StartEventListener<AdActionEvent>(this);
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
}

// Mirrors onEnable(): each listener started there must be stopped here, or events would still
// reach a disabled object.
void FreeAdTicketBehaviour::onDisable() {
    EventRegister::StopEventListener<AdActionEvent>(this);
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
}

void FreeAdTicketBehaviour::OnEvent(AdActionEvent event) {
    if (event.adFormat != AdFormat::Rewarded || event.adAction != AdActionEvent::AdAction::Hide) return;
    // Hide alone does not prove that the reward was paid, so the manager's flag decides.
    if (!AdManager::instance()->isGivenReward) return;
    // Ads bring the counter down to 1 and no further; the last step belongs to the claim. From 4,
    // three paid ads give 3, 2 and 1, and a fourth changes nothing.
    if (available(TimedRewardId::FreeAdTicketWatchAd) > kWatchAdClaimable)
        TimedRewardLimits::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, 1);
}

bool FreeAdTicketBehaviour::badgeActive() {
    return available(TimedRewardId::FreeAdTicketWatchAd) == kWatchAdClaimable ||
           (DateTimeHelper::getNowOnlineTimeInDay() > kOnlineSecondsForReward && available(TimedRewardId::FreeAdTicket30Mins) > 0) ||
           available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

engine::Routine FreeAdTicketBehaviour::trackProgress(FreeAdTicketBehaviour* self) {
    for (;;) {
        self->lastBadge = badgeActive();
        // Raised on each pass, changed or not, so a listener that arrives late learns the state
        // within one interval.
        DataEvents::raise(FreeAdTicketBadge{self->lastBadge});
        co_await engine::seconds(kBadgeInterval);
    }
}

void FreeAdTicketBehaviour::storeOnlineTime() {
    const int last = DateTimeHelper::getLastOnlineDate();
    const int today = DateTimeHelper::getNowDateInt();
    const int run = DateTimeHelper::getRunSecondsToday();
    if (last < today) {
        DateTimeHelper::setLastOnlineDate(today);
        DateTimeHelper::setOnlineTimeInDay(run);
    } else if (last == today) {
        // Same day: with 600 s from earlier runs and 900 s in this one, 1500 s are stored. If the
        // stored date lies after today, as when the clock was set back, neither branch runs and
        // the stored values stay.
        DateTimeHelper::setOnlineTimeInDay(addClamped(DateTimeHelper::getPrevOnlineTimeInDay(), run));
    }
}

}  // namespace game
