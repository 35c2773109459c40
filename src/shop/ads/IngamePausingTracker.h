#pragma once
// Remembers which in-game flow handed the screen to the system (an ad, a purchase, the store's review, a
// share sheet), so that a pause the game caused can be told from one the player caused. It pauses
// nothing itself. Each record expires by itself: after the caller's delay of game time, or one frame
// after the application comes back to the foreground. At most one reset task runs at a time.
#include "engine/routine/Routine.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

enum class IngamePausingSource : int { None = 0, Ad = 1, Iap = 2, Rating = 3, Sharing = 4 };

class IngamePausingTracker : public SingletonBehaviour<IngamePausingTracker> {
public:
    // The tracker that has started; null before.
    static IngamePausingTracker* instance() {
        IngamePausingTracker* registered = SingletonBehaviour::instance();
        return registered && registered->started_ ? registered : nullptr;
    }

    void start() override { started_ = true; }
    void onApplicationPause(bool paused) override;

    // An autoResetDelay above 0 starts the reset at once.
    void setPausingSource(IngamePausingSource pausingSource, float autoResetDelay);
    // Nothing while the source is None. A delay of exactly 0 waits one frame.
    void resetPausingSourceDelayed(float delay);
    // At once; a pending reset task is left to run.
    void resetPausingSource() { pausingSource = IngamePausingSource::None; }
    bool isPausedByIngameSource() const { return pausingSource != IngamePausingSource::None; }

    IngamePausingSource pausingSource = IngamePausingSource::None;

private:
    static engine::Routine resetAfterDelay(IngamePausingTracker* self, float delay);
    void stopPendingReset();

    engine::RoutineHandle pendingReset;
    bool hasPendingReset = false;
    bool started_ = false;
};

}  // namespace game
