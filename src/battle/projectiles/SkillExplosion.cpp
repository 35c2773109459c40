/*
 * Runs a skill object that either flies straight or stays in place, with its particle effect
 * stepped on the run clock. Its trigger starts off, comes on after a delay and, unless hits make
 * it explode, goes off again after a damage window. Hits in that time explode it or deal skill
 * damage, and may add a passive effect to the target.
 */
#include "src/battle/projectiles/SkillExplosion.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "src/battle/units/Character.h"
#include "src/board/run/GameHelper.h"
#include "src/board/tables/CameraShakeHelper.h"

namespace game {

void SkillExplosion::setData(Character* character, engine::Vector3 targetPosition) {
    // Set before the base setData so that the launch starts with this allowance: practically
    // unlimited hits, or one.
    startPenetration = maxPenetration ? INT_MAX : 1;
    CharacterProjectileModel::setData(character, targetPosition);
    // Pooled objects come back with their last state, so trigger, age and opening time are all
    // reset here.
    setColliderEnabled(false);
    age_ = 0;
    colliderOnTime_ = 0;
    if (flyStraight) setProjectileSpeed(newProjectileSpeed);
    if (fxExplosion) fxExplosion->simulate(0, true, true, true);
    shakeOnStart();
}

void SkillExplosion::shakeOnStart() {
    if (isVibration) CameraShakeHelper::shake(nullptr, 0.3f, 0.5f, 30, 180, true);
}

void SkillExplosion::setColliderEnabled(bool enabled) {
    if (colliderTrigger) colliderTrigger->setEnabled(enabled);
}

engine::Vector3 SkillExplosion::getDirectionToTarget() const {
    // A zero direction keeps an object that does not fly where it was placed.
    return flyStraight ? CharacterProjectileModel::getDirectionToTarget() : engine::Vector3{};
}

void SkillExplosion::moveStep() {
    CharacterProjectileModel::moveStep();
    if (!flyStraight) return;
    const engine::Vector3 d = movementDirection();
    // Converts radians to degrees: a direction of (0, 1) gives 90.
    transform()->setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
}

void SkillExplosion::onFrame() {
    CharacterProjectileModel::onFrame();
    // The base step may have used up the lifetime; an expired object must not switch its trigger
    // on or follow its caster.
    if (isExpired()) return;
    const float dt = GameHelper::deltaTime();
    age_ += dt;
    advanceEffect(dt);
    updateCollider();
    followCharacter();
}

void SkillExplosion::advanceEffect(float deltaTime) {
    // Steps on by the frame's delta without restarting, unlike the restart to 0 in setData.
    if (fxExplosion) fxExplosion->simulate(deltaTime, true, false, true);
}

void SkillExplosion::updateCollider() {
    if (!colliderTrigger) return;
    const float now = GameHelper::time();
    // Closing is tested before opening, so a trigger is not switched on and off within one call.
    // An object that explodes on hit keeps its trigger on.
    if (isColliderOn() && !explodeOnHit && now >= colliderOnTime_ + kDamageWindow) setColliderEnabled(false);
    // A colliderOnTime_ of 0 means not opened yet; the stored time then keeps the trigger from
    // opening a second time. With an offset of 0.3 it opens on the first frame whose age reaches
    // 0.3 s.
    if (!isColliderOn() && colliderOnTime_ == 0 && age_ >= collisionDelayOffset) {
        colliderOnTime_ = now;
        setColliderEnabled(true);
    }
}

void SkillExplosion::followCharacter() {
    const Character* caster = character();
    if (!followingCharacter || !caster) return;
    // Comes after the base step, so following overrides any movement made this frame.
    transform()->setPosition(caster->centerPoint ? caster->centerPoint->position() : caster->transform()->position());
}

void SkillExplosion::onHitCharacter(Character* target) {
    // An earlier hit may have expired the object while further contacts are still being reported.
    if (isExpired()) return;
    if (explodeOnHit) explode();
    else applySkillHit(target, isCritHit());
    // Spent on both paths, whether the hit exploded or dealt damage.
    consumePenetration();
}

void SkillExplosion::applyHit(Character* target, DamageInfo damageInfo) {
    // The base hit may kill or remove the target, so it is looked up again and must be alive
    // before it gets the effect. With an attack of 100 the effect's strength is 50.
    engine::Ref<Character> targetRef(target);
    CharacterProjectileModel::applyHit(target, damageInfo);
    Character* caster = character();
    Character* t = targetRef.get();
    if (activeEffect && caster && t && t->isAlive)
        t->applyEffectNoStack(effectPassive, caster->attackPower * 0.5f, caster->getValueSkill(1, 0), caster);
}

}  // namespace game
