/*
 * Parks a routine on a condition that co-owns the await state and reads its done flag.
 */
#include "engine/tween/TweenAwaiter.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

void TweenAwaiter::await_suspend(Routine::Handle h) const {
    RoutineScheduler::suspend(h, Wait{WaitKind::Until, 0, [state = state_] { return state->done; }});
}

}  // namespace engine
