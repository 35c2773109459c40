/*
 * The first recorder to wake becomes the shared instance; it holds one saved time scale for a
 * temporary change of speed.
 */
#include "src/startup/SessionRecorder.h"

#include "engine/core/Ref.h"
#include "engine/time/Time.h"

namespace game {
namespace {
engine::Ref<SessionRecorder>& registered() {
    static engine::Ref<SessionRecorder> ref;
    return ref;
}
}  // namespace

SessionRecorder* SessionRecorder::instance() { return registered().get(); }

void SessionRecorder::awake() {
    // A later recorder stays as it is, unregistered.
    if (!registered()) registered() = this;
}

// Pair each call with restoreSavedTimeScale: a second call before it overwrites the saved scale.
void SessionRecorder::saveTimeScaleNSetNewOne(float newTimeScale) {
    savedTimeScale_ = engine::Time::timeScale();
    engine::Time::setTimeScale(newTimeScale);
}

void SessionRecorder::restoreSavedTimeScale() { engine::Time::setTimeScale(savedTimeScale_); }

}  // namespace game
