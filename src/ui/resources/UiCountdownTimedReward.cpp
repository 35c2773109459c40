/*
 * Keeps one countdown routine going, restarted from a new reading on init, on enabling and on
 * return from pause or lost focus.
 */
#include "src/ui/resources/UiCountdownTimedReward.h"

#include "src/core/utils/CommonUtils.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void UiCountdownTimedReward::init(ITimedValue* timedValue) {
    timedResourceHelper = timedValue;
    updateCountdownStatus();
}

void UiCountdownTimedReward::updateCountdownStatus() {
    // Focus and pause events can arrive before init has supplied a value.
    if (!timedResourceHelper) return;
    // Without this, each refresh would add another countdown writing to the same text.
    stopAllRoutines();
    if (!timedResourceHelper->isFullTimedValue()) {
        if (groupUi) groupUi->setActive(true);
        // While inactive no routine is started; onEnable comes back here later.
        if (isActiveAndEnabled()) startRoutine(countdown(this, timedResourceHelper->timedId()));
    } else if (autoHide && groupUi) {
        groupUi->setActive(false);
    }
}

void UiCountdownTimedReward::onEnable() {
    if (timedResourceHelper) updateCountdownStatus();
}

void UiCountdownTimedReward::onApplicationFocus(bool focused) {
    if (focused) updateCountdownStatus();
}

void UiCountdownTimedReward::onApplicationPause(bool paused) {
    if (!paused) updateCountdownStatus();
}

engine::Routine UiCountdownTimedReward::countdown(UiCountdownTimedReward* self, TimedRewardId id) {
    std::int64_t s = TimedRewardLimits::getRewardSnapshot(id, false).secondsToNext;
    while (true) {
        if (self->groupUi) self->groupUi->setText(CommonUtils::formatTimerHours(s, kHoursPattern));
        // Tested after the text is set, so from 2 it shows 2, 1, 0 and then ends.
        if (s <= 0) co_return;
        co_await engine::seconds(1);
        --s;
    }
}

}  // namespace game
