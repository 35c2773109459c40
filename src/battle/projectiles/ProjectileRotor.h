#pragma once
// Spins its object on the run clock by rotateVector degrees per second, about the world's axes or its own.
#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

class GcQuorl;

enum class RotationSpace : int { World = 0, Self = 1 };

class ProjectileRotor : public engine::Behaviour {
public:
    // Set by the template builder.
    RotationSpace rotationSpace = RotationSpace::Self;
    engine::Vector3 rotateVector{};

    // Turns transform by perSecond times the run clock's frame delta in space; other spaces do nothing.
    static void rotateStep(engine::Transform* transform, engine::Vector3 perSecond, RotationSpace space);

    void onEnable() override;
    void onDisable() override;

protected:
    virtual void onFrame();

private:
    engine::ListenerId frameListener_ = 0;
    // The run listened to, which may no longer be the newest one when this lets go.
    engine::Ref<GcQuorl> frameRun_;
};

}  // namespace game
