/*
 * Gives a straight-flying bullet a raised picture by recording launch time and expected flight
 * time in setData, then turning the run clock into a flight fraction in each moveStep. A distance
 * of 20 at speed 10 gives a duration of 2 s, so 0.5 s after launch the fraction is 0.25.
 */
#include "src/battle/projectiles/CurveBullet.h"

#include "src/battle/projectiles/ArcFlight.h"
#include "src/board/run/GameHelper.h"

namespace game {

float CurveBullet::flightFraction(float now, float startTime, float flightDuration) {
    return flightDuration > 0 ? (now - startTime) / flightDuration : 1.0f;
}

void CurveBullet::setData(Character* character, engine::Vector3 targetPosition) {
    CharacterProjectileModel::setData(character, targetPosition);
    startTime_ = GameHelper::time();
    // Worked out once per launch, so a speed set after setData changes the movement but not the
    // timing of the arc.
    flightDuration_ = ArcFlight::distanceFromShooter(character, targetPosition) / projectileSpeed();
    lastDisplacement_ = {};
    ArcFlight::resetScaler(scaler);
}

void CurveBullet::moveStep() {
    // Read before the base step, so raise gets the picture's position from before this frame's
    // straight move.
    const engine::Vector3 before = scaler ? scaler->position() : engine::Vector3{};
    CharacterProjectileModel::moveStep();
    const float t = flightFraction(GameHelper::time(), startTime_, flightDuration_);
    lastDisplacement_ = ArcFlight::raise(scaler, ArcFlight::sharedCurve(), t, before);
}

}  // namespace game
