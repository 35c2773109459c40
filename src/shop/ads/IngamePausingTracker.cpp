/*
 * Keeps one current pausing source and at most one task that will set it back to None; a new
 * source or a new reset first stops the old task.
 */
#include "src/shop/ads/IngamePausingTracker.h"

namespace game {

void IngamePausingTracker::onApplicationPause(bool paused) {
    if (!paused) resetPausingSourceDelayed(0);
}

void IngamePausingTracker::setPausingSource(IngamePausingSource source, float autoResetDelay) {
    pausingSource = source;
    // A timer left from the previous source would cut this one short: with Ad set for 5 s and Iap
    // set 3 s later, Iap would be lost after 2 s.
    stopPendingReset();
    if (autoResetDelay > 0) resetPausingSourceDelayed(autoResetDelay);
}

void IngamePausingTracker::resetPausingSourceDelayed(float delay) {
    if (pausingSource == IngamePausingSource::None) return;
    stopPendingReset();
    hasPendingReset = true;
    pendingReset = startRoutine(resetAfterDelay(this, delay));
}

void IngamePausingTracker::stopPendingReset() {
    if (!hasPendingReset) return;
    hasPendingReset = false;
    stopRoutine(pendingReset);
}

engine::Routine IngamePausingTracker::resetAfterDelay(IngamePausingTracker* self, float delay) {
    if (delay == 0)
        co_await engine::nextFrame();
    else
        co_await engine::seconds(delay);
    // The task marks itself finished, so stopPendingReset() does not later stop a handle that has
    // already run out.
    self->hasPendingReset = false;
    self->pausingSource = IngamePausingSource::None;
}

}  // namespace game
