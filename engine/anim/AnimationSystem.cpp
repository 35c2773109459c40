/*
 * Keeps the behaviours that advance in the Animation slot and calls animationTick on the active
 * ones. Animated ties registration to enabling.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"

namespace engine {

void Animated::onEnable() { AnimationSystem::add(this); }
void Animated::onDisable() { AnimationSystem::remove(this); }

void AnimationSystem::add(Behaviour* item) {
    auto* animatable = dynamic_cast<Animatable*>(item);
    if (!animatable) return;
    auto& items = Engine::current().system<AnimationSystem>().items_;
    // Adding an item again keeps the single entry, so it advances once per tick.
    if (!items.contains([item](const Entry& e) { return e.item == item; })) items.add({Ref<Behaviour>(item), item, animatable});
}

void AnimationSystem::remove(Behaviour* item) {
    if (auto* system = Engine::current().findSystem<AnimationSystem>())
        system->items_.removeIf([item](const Entry& e) { return e.item == item; });
}

void AnimationSystem::tick() {
    items_.forEach([](Entry& e) {
        // ref is tested first because item is a raw pointer that may outlast its behaviour.
        if (!e.ref.get() || !e.item->isActiveAndEnabled()) return;
        // One item's exception is logged and the others still advance.
        try {
            e.animatable->animationTick();
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    });
}

}  // namespace engine
