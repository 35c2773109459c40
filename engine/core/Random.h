#pragma once
// The one shared uniform source of every game draw. Each call below is one draw unless it says otherwise,
// because the number and order of draws is game behaviour. Its state is process-wide, not a world's, so that
// draws made before the engine exists (start-up, pure helpers and their tests) come from the same seeded
// sequence; initState reseeds it (tests, --seed).
#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void initState(std::uint32_t seed);
    static State state();
    static void setState(State s);

    // [0, 1], both bounds included.
    static float value();
    // [a, b], both bounds included; for a > b the result lies in [b, a].
    static float range(float a, float b);
    // [a, b): lower included, upper excluded. a == b gives a; for b < a the result lies in (b, a].
    static int range(int a, int b);
    // Uniform point inside the unit circle (two draws).
    static Vector2 insideUnitCircle();
    // Uniform point on the unit sphere (two draws).
    static Vector3 onUnitSphere();

    static std::uint32_t nextUInt();
};

}  // namespace engine
