#pragma once
// A projectile that expires on its own: it counts its life down on the run clock and plays its particles
// at the time since it was first enabled; nothing here moves it.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

namespace game {

class GcQuorl;

class EnemyProjectile : public engine::Behaviour {
public:
    static constexpr float kLifetime = 3.0f;
    static constexpr float kMovementSpeed = 7.0f;

    // Set by the template builder; may be absent.
    engine::ParticleSystem* fxExplosion = nullptr;

    float lifetimeLeft() const { return lifetimeLeft_; }
    float movementSpeed() const { return movementSpeed_; }
    float elapsed() const { return elapsed_; }

    void onEnable() override;
    void onDisable() override;

protected:
    virtual void onFrame();
    virtual void onFrameExtra() {}
    void deactivate();

private:
    float lifetimeLeft_ = kLifetime;
    float movementSpeed_ = kMovementSpeed;
    // Not reset by pooling: the time since the component was first enabled.
    float elapsed_ = 0;
    engine::ListenerId frameListener_ = 0;
    // The run listened to, which may no longer be the newest one when this lets go.
    engine::Ref<GcQuorl> frameRun_;
};

}  // namespace game
