/*
 * Lets the enabled behaviours in items_ append placeholder shapes to the frame's DrawList in the
 * order forEach walks them. They share one sequence counter, passed by reference and restarted at
 * 0 in each tick that draws.
 */
#include "engine/anim/AnimationDraw.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

void AnimationDraw::add(Behaviour* item) { Engine::current().system<AnimationDraw>().items_.add(item); }

void AnimationDraw::remove(Behaviour* item) {
    if (auto* system = Engine::current().findSystem<AnimationDraw>()) system->items_.remove(item);
}

void AnimationDraw::tick() {
    if (!DrawList::enabled()) return;
    DrawList& list = DrawList::frame();
    unsigned sequence = 0;
    items_.forEach([&](Behaviour& item) {
        if (!item.isActiveAndEnabled()) return;
        if (auto* drawable = dynamic_cast<const AnimationDrawable*>(&item)) drawable->drawPlaceholder(list, sequence);
    });
}

}  // namespace engine
