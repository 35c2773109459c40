/*
 * Registers the first recorder in a singleton slot and swaps the engine's time scale on request.
 */
#include "src/board/run/SessionRecorder.h"

#include "engine/time/Time.h"
#include "src/core/registries/SingletonSlot.h"

namespace game {
SessionRecorder* SessionRecorder::instance() { return SingletonSlot<SessionRecorder>::instance(); }

// A later recorder stays as it is, unregistered.
void SessionRecorder::awake() { SingletonSlot<SessionRecorder>::claim(this, SingletonRule::FirstWins); }

void SessionRecorder::saveTimeScaleNSetNewOne(float newTimeScale) {
    // Only one scale is remembered: saving at 1 to set 0, then saving again to set 2, makes a
    // restore return 0.
    savedTimeScale_ = engine::Time::timeScale();
    engine::Time::setTimeScale(newTimeScale);
}

void SessionRecorder::restoreSavedTimeScale() { engine::Time::setTimeScale(savedTimeScale_); }

}  // namespace game
