#pragma once
// Pins how many engine::Random draws a call makes: the state after the call must equal the state before it
// advanced by exactly that many raw draws.
#include "engine/core/Random.h"

namespace game::testing {

inline engine::Random::State advancedBy(engine::Random::State from, int draws) {
    const engine::Random::State saved = engine::Random::state();
    engine::Random::setState(from);
    for (int i = 0; i < draws; ++i) engine::Random::nextUInt();
    const engine::Random::State result = engine::Random::state();
    engine::Random::setState(saved);
    return result;
}

// Runs f and reports how it moved the source: -1 when it matches no draw count up to 64.
template <class F>
int drawsMadeBy(F&& f) {
    const engine::Random::State before = engine::Random::state();
    f();
    const engine::Random::State after = engine::Random::state();
    for (int n = 0; n <= 64; ++n)
        if (advancedBy(before, n) == after) return n;
    return -1;
}

}  // namespace game::testing
