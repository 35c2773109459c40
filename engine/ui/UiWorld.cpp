/*
 * Finds the running engine's UI state and combines three version counters into one mark, so
 * comparing two marks shows whether any moved.
 */
#include "engine/ui/UiWorld.h"

#include "engine/core/Engine.h"

namespace engine {

UiWorld& UiWorld::get() { return Engine::current().system<UiWorld>(); }

UiWorld* UiWorld::find() { return Engine::exists() ? Engine::current().findSystem<UiWorld>() : nullptr; }

UiWorld::GroupMark UiWorld::groupMark() const {
    const Engine& engine = Engine::current();
    return {groupVersion_, engine.hierarchyVersion(), engine.lifeEpoch()};
}

}  // namespace engine
