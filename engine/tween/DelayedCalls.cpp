/*
 * Passes its tick to Tweens, or does nothing when none is found.
 */
#include "engine/tween/DelayedCalls.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace engine {

void DelayedCalls::tick() {
    if (Tweens* tweens = Engine::current().findSystem<Tweens>()) tweens->tickDelayedCalls();
}

}  // namespace engine
