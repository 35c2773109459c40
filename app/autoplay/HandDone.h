#pragma once
// A lobby hand's round, run to its end whatever way it ends, then the hand marked done, so that the hand that
// presses play waits for every other.
#include <utility>

#include "engine/routine/Routine.h"

namespace app {

template <class Hand>
engine::Routine runToDone(engine::Routine round, Hand* hand) {
    co_await std::move(round);
    hand->markDone();
}

}  // namespace app
