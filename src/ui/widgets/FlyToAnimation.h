#pragma once
// Flies one object on a high arc while it shrinks: it pops in, waits, flies 1 s of frame time, lands, and
// then the action runs. The caller starts the returned routine on a host of its own; a destroyed object
// ends the flight without the action.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

class FlyToAnimation {
public:
    FlyToAnimation() = delete;

    // The target comes before the start.
    static engine::Routine IEStartAnimation(engine::Ref<engine::Transform> flying, engine::Vector3 target, engine::Vector3 start,
                                            std::function<void()> action);
};

}  // namespace game
