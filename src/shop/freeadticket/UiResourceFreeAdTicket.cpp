/*
 * Turns the free-ad-ticket counter into a way to the ticket window and answers whether its badge
 * should be lit. The counts are read afresh from TimedRewardLimits on each question.
 */
#include "src/shop/freeadticket/UiResourceFreeAdTicket.h"

#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

int available(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false).availableCount; }

}  // namespace

void UiResourceFreeAdTicket::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupFreeAdTicket();
}

void UiResourceFreeAdTicket::setRedNoticeActive(bool isActive) {
    if (engine::GameObject* notice = redNotice.get()) notice->setActive(isActive);
}

// One true condition is enough. The half-hour count is read only once the online time has reached
// its threshold, so remaining claims alone do not raise the notice.
bool UiResourceFreeAdTicket::hasNotification() const {
    return available(TimedRewardId::FreeAdTicketWatchAd) == FreeAdTicketMeta::kWatchAdClaimable ||
           (DateTimeHelper::getNowOnlineTimeInDay() >= FreeAdTicketMeta::kOnlineSecondsForReward &&
            available(TimedRewardId::FreeAdTicket30Mins) > 0) ||
           available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

}  // namespace game
