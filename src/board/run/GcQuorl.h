#pragma once
// The controller of one run on the dice board, the game-play scene's singleton (the newest one wins). So far
// it holds the run's pause state; the run's clock, waits and result come with the rest of the run.
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class GcQuorl : public SingletonBehaviour<GcQuorl> {
public:
    bool isPaused() const { return isPaused_; }
    // Set the flag, then raise OnGameplayPauseEvent. A flag, not a count: one resume undoes any pauses.
    void pause();
    void resume();

private:
    bool isPaused_ = false;
};

}  // namespace game
