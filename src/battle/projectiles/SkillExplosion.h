#pragma once
// The base of every skill object of a battle: an area blast at a point, a straight skill missile, or an
// effect riding on its caster. Its trigger area is switched on once, collisionDelayOffset run-clock seconds
// after release, for a 0.05 s damage window; it deals the caster's first-skill damage, may put a status
// effect on every unit it hits, and plays its particles on the run clock.
#include "engine/anim/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/core/events/EffectType.h"

namespace game {

class SkillExplosion : public CharacterProjectileModel {
public:
    static constexpr float kDamageWindow = 0.05f;
    static constexpr float kStraightSpeed = 12.0f;

    // Set by the template builder.
    bool maxPenetration = false;
    bool isVibration = false;
    bool followingCharacter = false;
    bool flyStraight = false;
    float newProjectileSpeed = kStraightSpeed;
    bool activeEffect = false;
    EffectType effectPassive = EffectType::None;
    engine::ParticleSystem* fxExplosion = nullptr;
    engine::Collider2D* colliderTrigger = nullptr;
    float collisionDelayOffset = 0;

    void setData(Character* character, engine::Vector3 targetPosition) override;
    void onHitCharacter(Character* target) override;
    void applyHit(Character* target, DamageInfo damageInfo) override;
    void setColliderEnabled(bool enabled);
    void shakeOnStart();
    float age() const { return age_; }
    bool isColliderOn() const { return colliderTrigger && colliderTrigger->enabled(); }

protected:
    void onFrame() override;
    void moveStep() override;
    engine::Vector3 getDirectionToTarget() const override;
    virtual void followCharacter();
    virtual void updateCollider();
    virtual void advanceEffect(float deltaTime);
    float colliderOnTime() const { return colliderOnTime_; }
    void setColliderOnTime(float time) { colliderOnTime_ = time; }

private:
    float age_ = 0;
    float colliderOnTime_ = 0;
};

}  // namespace game
