#pragma once
// A bullet or skill object a unit releases, taken from and given back to ProjectilePooler. It flies
// straight at a fixed point on the run clock, finds units of the other side through its trigger area and
// either deals its shooter's damage (with the on-critical magic cards and life steal) or leaves its
// explosion; it goes back to its pool when its allowed hits or its lifetime run out.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/battle/units/DamageInfo.h"

namespace engine {
class Collider2D;
}

namespace game {

class GcQuorl;

class Character;

class CharacterProjectileModel : public engine::Behaviour {
public:
    using PathKeys = std::array<std::string, 4>;
    static constexpr float kDefaultSpeed = 10.0f;
    static constexpr float kDefaultLifetime = 4.0f;
    static constexpr float kExplosionLifetime = 1.0f;
    static constexpr float kCardEffectSeconds = 1.0f;
    static constexpr float kCardControlValue = 10.0f;

    // Set by the template builder.
    engine::Transform* scaler = nullptr;
    bool calculateMovDirEveryFrame = false;
    bool explodeOnHit = false;

    virtual void setData(Character* character, engine::Vector3 targetPosition);
    void setProjectileId(int projectileId) { projectileId_ = projectileId; }
    void setPathKeys(PathKeys pathKeys) { pathtKeys_ = std::move(pathKeys); }
    void setProjectileSpeed(float speed) { projectileSpeed_ = speed; }
    void setLifetime(float lifeTime) { lifeTime_ = lifeTime; }
    void setMovementDirectionNormalized(engine::Vector3 direction) { movementDirection_ = direction; }
    bool isExpired() const { return lifeTime_ <= 0; }
    // Back to the shooter's centre, expired, inactive, and handed to the pool.
    virtual void returnToPool();
    virtual CharacterProjectileModel* explode();
    virtual void onHitCharacter(Character* target);
    virtual void applyHit(Character* target, DamageInfo damageInfo);
    // The shooter's first-skill damage: value 0 of its skill 0 times its attack.
    void applySkillHit(Character* target, bool isCritHit);

    Character* character() const;
    engine::Vector3 targetPosition() const { return targetPosition_; }
    engine::Vector3 movementDirection() const { return movementDirection_; }
    float projectileSpeed() const { return projectileSpeed_; }
    float lifeTime() const { return lifeTime_; }
    int projectileId() const { return projectileId_; }
    int penetrationLeft() const { return penetrationLeft_; }
    bool isCritHit() const { return isCritHit_; }
    const PathKeys& pathtKeys() const { return pathtKeys_; }

    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onEnable() override;
    void onDisable() override;

protected:
    virtual void onFrame();
    virtual void moveStep();
    virtual void consumePenetration();
    virtual engine::Vector3 getDirectionToTarget() const;

    int startPenetration = 1;

private:
    engine::Ref<Character> character_;
    engine::Vector3 targetPosition_{};
    engine::Vector3 movementDirection_{};
    float projectileSpeed_ = kDefaultSpeed;
    float lifeTime_ = 0;
    int projectileId_ = 0;
    int penetrationLeft_ = 0;
    bool isCritHit_ = false;
    PathKeys pathtKeys_;
    engine::ListenerId frameListener_ = 0;
    // The run listened to, which may no longer be the newest one when this lets go.
    engine::Ref<GcQuorl> frameRun_;
};

}  // namespace game
