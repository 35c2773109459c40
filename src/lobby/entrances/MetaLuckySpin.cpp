/*
 * Opens the wheel against the free spin allowance, which the badge reads too.
 */
#include "src/lobby/entrances/MetaLuckySpin.h"

#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

bool MetaLuckySpin::hasFreeSpin() { return TimedRewardLimits::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount > 0; }

void MetaLuckySpin::onClick() {
    if (!canOpenPopup()) return;
    CanvasGlobal* global = CanvasGlobal::instance();
    // The spin is counted after the popup has opened, so a failed opening costs nothing.
    if (!global || !global->showPopup<PopupLuckySpin>()) return;
    TimedRewardLimits::countToNextReward(TimedRewardId::SpinFree, 1);
    // Triggered after the count, so a badge check reads the reduced allowance.
    CheckNotificationEvent::trigger();
}

}  // namespace game
