/*
 * Stateless helpers for a projectile whose visible child is lifted off a straight path. The caller
 * keeps the flight fraction and has to record the child's world position before each step, since
 * raise takes its lean from the difference.
 */
#include "src/battle/projectiles/ArcFlight.h"

#include "src/battle/units/Character.h"
#include "src/board/run/IngameResourceHolder.h"

namespace game {

float ArcFlight::distanceFromShooter(const Character* shooter, engine::Vector3 targetPosition) {
    if (!shooter) return 0;
    const engine::Transform* origin = shooter->spawnPoint ? shooter->spawnPoint : shooter->centerPoint;
    const engine::Vector3 from = origin ? origin->position() : shooter->transform()->position();
    return engine::Vector3::distance(from, targetPosition);
}

void ArcFlight::resetScaler(engine::Transform* scaler) {
    if (!scaler) return;
    scaler->setLocalPosition({});
    scaler->setLocalEulerAngles({});
}

const engine::AnimationCurve* ArcFlight::sharedCurve() {
    IngameResourceHolder* holder = IngameResourceHolder::instance();
    return holder ? &holder->bulletJumpingCurve : nullptr;
}

engine::Vector3 ArcFlight::raise(engine::Transform* scaler, const engine::AnimationCurve* curve, float t,
                                 engine::Vector3 before) {
    if (!scaler) return {};
    // Without a curve the height is 0 and the path stays flat.
    const float h = curve ? curve->evaluate(t) : 0.0f;
    scaler->setLocalPosition({0, h, 0});
    // Read after the lift, so it covers the parent's travel and the change in height: 3 across and
    // 4 up lean the child along (0.6, 0.8).
    const engine::Vector3 moved = scaler->position() - before;
    scaler->setRight(moved.magnitude() > 0.00001f ? moved.normalized() : engine::Vector3{});
    return moved;
}

}  // namespace game
