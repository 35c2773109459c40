#include "engine/anim/AnimationSystem.h"

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"

namespace engine {

void Animated::onEnable() { AnimationSystem::add(this); }
void Animated::onDisable() { AnimationSystem::remove(this); }

void AnimationSystem::add(Behaviour* item) { Engine::current().system<AnimationSystem>().items_.add(item); }

void AnimationSystem::remove(Behaviour* item) {
    if (auto* system = Engine::current().findSystem<AnimationSystem>()) system->items_.remove(item);
}

void AnimationSystem::tick() {
    items_.forEach([](Behaviour& item) {
        if (!item.isActiveAndEnabled()) return;
        auto* animatable = dynamic_cast<Animatable*>(&item);
        if (!animatable) return;
        try {
            animatable->animationTick();
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    });
}

}  // namespace engine
