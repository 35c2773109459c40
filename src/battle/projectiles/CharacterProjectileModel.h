#pragma once
// A bullet or skill object a unit releases, taken from and given back to ProjectilePooler. So far it holds
// what the pool and the unit base use: its shooter, target point, speed and lifetime on the run clock, its
// id and pool key; it goes back to its pool when its lifetime runs out. Flight and hits come with the
// projectile code.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

class Character;

class CharacterProjectileModel : public engine::Behaviour {
public:
    using PathKeys = std::array<std::string, 4>;
    static constexpr float kDefaultSpeed = 10.0f;
    static constexpr float kDefaultLifetime = 4.0f;

    virtual void setData(Character* character, engine::Vector3 targetPosition);
    void setProjectileId(int projectileId) { projectileId_ = projectileId; }
    void setPathKeys(PathKeys pathKeys) { pathtKeys_ = std::move(pathKeys); }
    void setProjectileSpeed(float speed) { projectileSpeed_ = speed; }
    void setLifetime(float lifeTime) { lifeTime_ = lifeTime; }
    bool isExpired() const { return lifeTime_ <= 0; }
    // Back to the shooter's centre, expired, inactive, and handed to the pool.
    virtual void returnToPool();

    Character* character() const;
    engine::Vector3 targetPosition() const { return targetPosition_; }
    engine::Vector3 movementDirection() const { return movementDirection_; }
    float projectileSpeed() const { return projectileSpeed_; }
    float lifeTime() const { return lifeTime_; }
    int projectileId() const { return projectileId_; }
    const PathKeys& pathtKeys() const { return pathtKeys_; }

    void onEnable() override;
    void onDisable() override;

protected:
    virtual void onFrame();
    virtual engine::Vector3 getDirectionToTarget() const;

private:
    engine::Ref<Character> character_;
    engine::Vector3 targetPosition_{};
    engine::Vector3 movementDirection_{};
    float projectileSpeed_ = kDefaultSpeed;
    float lifeTime_ = 0;
    int projectileId_ = 0;
    PathKeys pathtKeys_;
    engine::ListenerId frameListener_ = 0;
};

}  // namespace game
