#pragma once
// The base of what spell weapons release: a missile or blast living on the run clock, its penetration
// taken from its owner unit. Its weapon pulls it from its own pools and takes it back.
#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class GcQuorl;

class Character;

class ProjectileModel : public engine::Behaviour {
public:
    // Set by the template builder.
    engine::Transform* scaler = nullptr;

    virtual void setData(Character* character, int projectileIndex, engine::Vector3 targetPosition);
    void setPenetrationLeft(int count) { penetrationLeft_ = count; }
    virtual void setMovementDirectionNormalized(engine::Vector3 direction) { movementDirection_ = direction; }

    Character* character() const;
    int projectileIndex() const { return projectileIndex_; }
    float lifeTime() const { return lifeTime_; }
    void setLifetime(float lifeTime) { lifeTime_ = lifeTime; }
    int penetrationLeft() const { return penetrationLeft_; }
    bool isCritHit() const { return isCritHit_; }
    engine::Vector3 targetPosition() const { return targetPosition_; }
    engine::Vector3 movementDirection() const { return movementDirection_; }

    void onEnable() override;
    void onDisable() override;

protected:
    virtual void onFrame();
    virtual void onLifetimeEnd() = 0;
    virtual void beforeLifetimeEnd() {}
    virtual float getLifetime() const = 0;
    virtual engine::Vector3 getDirectionToTarget() const;
    // The unit vector from here to the target point, zero when closer than 0.00001.
    engine::Vector3 directionFromHere() const;
    void decrementPenetration() { --penetrationLeft_; }

    engine::Vector3 movementDirection_{};

private:
    engine::Ref<Character> character_;
    int projectileIndex_ = 0;
    float lifeTime_ = 0;
    bool isCritHit_ = false;
    engine::Vector3 targetPosition_{};
    int penetrationLeft_ = 0;
    engine::ListenerId frameListener_ = 0;
    // The run listened to, which may no longer be the newest one when this lets go.
    engine::Ref<GcQuorl> frameRun_;
};

}  // namespace game
