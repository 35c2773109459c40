#include "engine/anim/AnimationSystem.h"

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"

namespace engine {

void Animated::onEnable() { Engine::current().system<AnimationSystem>().add(this); }

void Animated::onDisable() {
    if (auto* system = Engine::current().findSystem<AnimationSystem>()) system->remove(this);
}

void AnimationSystem::tick() {
    items_.forEach([](Animated& item) {
        if (!item.isActiveAndEnabled()) return;
        try {
            item.animationTick();
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    });
}

}  // namespace engine
