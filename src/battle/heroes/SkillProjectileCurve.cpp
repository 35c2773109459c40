/*
 * Layers a visual arc over the straight flight that SkillExplosion performs. setData stamps the
 * start time and the expected flight time; each moveStep lets the base move the object, then turns
 * the elapsed share of that time into a height for the visible child.
 */
#include "src/battle/heroes/SkillProjectileCurve.h"

#include "src/battle/projectiles/ArcFlight.h"
#include "src/battle/projectiles/CurveBullet.h"
#include "src/battle/units/Character.h"
#include "src/board/run/GameHelper.h"

namespace game {

void SkillProjectileCurve::setData(Character* character, engine::Vector3 targetPosition) {
    SkillExplosion::setData(character, targetPosition);
    startTime_ = GameHelper::time();
    // Distance over speed: 12 units at speed 6 give 2 seconds. A speed of zero or less gives 0
    // instead of a division by zero.
    flightDuration_ = projectileSpeed() > 0 ? ArcFlight::distanceFromShooter(character, targetPosition) / projectileSpeed() : 0;
    lastDisplacement_ = {};
    ArcFlight::resetScaler(scaler);
}

// Aims from the spawn point, else the centre point, else the caster's own transform. A target
// within 0.00001 of it gives the zero vector, as so short a length has no usable direction.
engine::Vector3 SkillProjectileCurve::getDirectionToTarget() const {
    const Character* caster = character();
    if (!caster) return {};
    const engine::Transform* origin = caster->spawnPoint ? caster->spawnPoint : caster->centerPoint;
    const engine::Vector3 from = origin ? origin->position() : caster->transform()->position();
    const engine::Vector3 v = targetPosition() - from;
    return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3{};
}

void SkillProjectileCurve::moveStep() {
    // Read before the base step, so that raise gets the picture's place from before this frame's
    // straight move.
    const engine::Vector3 before = scaler ? scaler->position() : engine::Vector3{};
    SkillExplosion::moveStep();
    const float t = CurveBullet::flightFraction(GameHelper::time(), startTime_, flightDuration_);
    lastDisplacement_ = ArcFlight::raise(scaler, isCurve ? &jumpCurve : ArcFlight::sharedCurve(), t, before);
}

}  // namespace game
