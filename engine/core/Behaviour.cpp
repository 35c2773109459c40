/*
 * Passes a behaviour's enabling and its routines on to the running engine, and refuses routines
 * while it is inactive.
 */
#include "engine/core/Behaviour.h"


#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) { Engine::current().setEnabled(*this, enabled); }

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Debug::logError("routine not started: " + name() + " is inactive");
        return {};
    }
    return Engine::current().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) { Engine::current().routines().stop(handle); }

void Behaviour::stopAllRoutines() {
    // Without routines the engine is not asked for, so this cannot throw when none is running.
    if (routineCount_ > 0) Engine::current().routines().stopAll(*this);
}

}  // namespace engine
