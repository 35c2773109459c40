/*
 * Samples the target's local x on a timer and mirrors the first child when the step is large
 * enough. awake() sets the starting facing and position, the track() routine calls tick(), and
 * tick() calls face() only on a change of direction.
 */
#include "src/lobby/shell/SideDirectionTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SideDirectionTracker::awake() {
    currentFacing = defaultFacing;
    engine::Transform* self = gameObject()->transform();
    graphic = self->childCount() > 0 ? self->getChild(0) : nullptr;
    target = self;
    lastX = self->localPosition().x;
}

void SideDirectionTracker::setTarget(engine::Transform* t) {
    target = t;
    // Restarts from the new target's position, so the gap between the two targets is not taken for
    // a move.
    if (t) lastX = t->localPosition().x;
}

engine::Routine SideDirectionTracker::track(SideDirectionTracker* self) {
    while (true) {
        co_await engine::seconds(kTickSeconds);
        self->tick();
    }
}

void SideDirectionTracker::tick() {
    if (!target) return;
    const float x = target->localPosition().x;
    if (x > lastX + DETECTING_DISTANCE && currentFacing != FaceDirection::Right) face(FaceDirection::Right);
    else if (x < lastX - DETECTING_DISTANCE && currentFacing != FaceDirection::Left) face(FaceDirection::Left);
    // Updated on every tick, even without a turn, so small steps never add up: from 10 to 10.8 to
    // 11.6 is two moves of 0.8, and neither passes the limit of 1.
    lastX = x;
}

void SideDirectionTracker::face(FaceDirection facing) {
    // Recorded even without a picture, so the facing stays readable.
    currentFacing = facing;
    if (!graphic) return;
    // The picture is drawn facing defaultFacing; the other way is its mirror.
    const float sign = facing == defaultFacing ? 1.0f : -1.0f;
    const engine::Vector3 scale = graphic->localScale();
    graphic->setLocalScale({sign, scale.y, scale.z});
}

}  // namespace game
