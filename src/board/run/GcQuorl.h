#pragma once
// The controller of one run on the dice board, the game-play scene's singleton (the newest one wins). It
// holds the run's pause state and the run clock: time and deltaTime advance by the engine's frame time x
// the game speed once per engine frame while the run is not paused, then onGameFrame is raised. During a
// pause neither advances and deltaTime keeps its last value. The run's waits and result come with the rest
// of the run.
#include <functional>

#include "engine/core/ListenerList.h"
#include "engine/routine/Routine.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class GcQuorl : public SingletonBehaviour<GcQuorl> {
public:
    using FrameAction = std::function<void()>;

    bool isPaused() const { return isPaused_; }
    // Set the flag, then raise OnGameplayPauseEvent. A flag, not a count: one resume undoes any pauses.
    void pause();
    void resume();

    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    // Per-frame actions, raised once per run-clock frame after the clock advanced.
    engine::ListenerList<FrameAction>& onGameFrame() { return onGameFrame_; }

    // Holds while the run is paused (at least one frame).
    engine::WaitAwaiter waitWhileBusy() const;
    // Holds until time is strictly later than now + seconds.
    engine::WaitAwaiter wait(float seconds) const;

    // One step of the clock routine: nothing while paused, else advance and raise onGameFrame.
    void advance(float frameTime);

    void awake() override;
    void start() override;

private:
    engine::Routine clockRoutine();

    bool isPaused_ = false;
    float time_ = 0;
    float deltaTime_ = 0;
    engine::ListenerList<FrameAction> onGameFrame_;
};

}  // namespace game
