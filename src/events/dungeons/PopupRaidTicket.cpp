/*
 * Shows the ticket count and, while it is below the limit, runs a countdown that ticks once a
 * second. The update event, the return of focus and the end of a pause all lead to updateUi, which
 * drops the running routine and starts another from a fresh snapshot. The routine counts on its
 * own copy of the seconds, so these refreshes are what bring it back in line with the real timer.
 */
#include "src/events/dungeons/PopupRaidTicket.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

void PopupRaidTicket::onEnable() {
    Popup::onEnable();
    EventRegister::StartEventListener<RaidTicketUpdatedEvent>(this);
}

void PopupRaidTicket::onDisable() {
    EventRegister::StopEventListener<RaidTicketUpdatedEvent>(this);
    Popup::onDisable();
}

void PopupRaidTicket::onApplicationFocus(bool focused) {
    if (focused) updateUi();
}

void PopupRaidTicket::onApplicationPause(bool paused) {
    if (!paused) updateUi();
}

void PopupRaidTicket::OnEvent(RaidTicketUpdatedEvent) { updateUi(); }

std::string PopupRaidTicket::countdownText(std::int64_t seconds) {
    const std::string time = engine::Texts::get("raid.countdown.prefix") +
                             CommonUtils::formatTimerHours(seconds, engine::Texts::get("raid.countdown.timer")) +
                             engine::Texts::get("raid.countdown.suffix");
    return CommonUtils::FormatString(engine::Texts::get("raid.countdown"),
                                     CommonUtils::FormatString(engine::Texts::get("raid.countdown.amount"), 1), time);
}

void PopupRaidTicket::updateUi() {
    if (textTicketValue) textTicketValue->setText(display::NumberFormat::formatNumber(RaidTicketResource::value()));
    // Stopping the old routine first keeps two countdowns from writing the same label by turns.
    // The handle is cleared for the full case, which returns without starting another.
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
    if (RaidTicketResource::value() >= RaidTicketResource::kLimit) {
        if (nodeCountdown_Full) nodeCountdown_Full->setPositive(false);
        return;
    }
    if (nodeCountdown_Full) nodeCountdown_Full->setPositive(true);
    if (isActiveAndEnabled()) countdown_ = startRoutine(coroutineRecoverCountdown(this));
}

engine::Routine PopupRaidTicket::coroutineRecoverCountdown(PopupRaidTicket* self) {
    std::int64_t seconds = TimedRewardLimits::getRewardSnapshot(TimedRewardId::RaidTicket, false).secondsToNext;
    for (;;) {
        // The routine ends at zero without touching the ticket count: a snapshot of 2 shows 2,
        // then 1, then 0, and stops.
        if (seconds <= 0) {
            if (self->textCountdownTime) self->textCountdownTime->setText(countdownText(0));
            co_return;
        }
        if (self->textCountdownTime) self->textCountdownTime->setText(countdownText(seconds));
        co_await engine::seconds(1.0);
        --seconds;
    }
}

}  // namespace game
