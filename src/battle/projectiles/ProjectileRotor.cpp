/*
 * Turns an object a little on each run frame, listening to the run from onEnable to onDisable. The
 * turning itself is a static step that takes any transform, so a subclass can spin several objects
 * with it.
 */
#include "src/battle/projectiles/ProjectileRotor.h"

#include "engine/core/Transform.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void ProjectileRotor::rotateStep(engine::Transform* transform, engine::Vector3 perSecond, RotationSpace space) {
    if (!transform) return;
    // The getter returns a function, hence the second call. At 90 degrees per second a frame of
    // 0.02 s turns 1.8 degrees.
    const engine::Vector3 angle = perSecond * GameHelper::deltaTimeGetter()();
    // The flag picks the axes: true for the world's, false for the object's own.
    if (space == RotationSpace::World) transform->rotate(angle, true);
    else if (space == RotationSpace::Self) transform->rotate(angle, false);
}

void ProjectileRotor::onFrame() { rotateStep(transform(), rotateVector, rotationSpace); }

void ProjectileRotor::onEnable() {
    if (GcQuorl* quorl = partner<GcQuorl>("ProjectileRotor")) {
        // Checked on each call, so a listener that outlives this object does nothing.
        engine::Ref<ProjectileRotor> self(this);
        frameRun_ = quorl;
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
    }
}

void ProjectileRotor::onDisable() {
    // At a scene's end the run may go first, and its listeners with it.
    if (GcQuorl* quorl = frameRun_.get()) quorl->onGameFrame().remove(frameListener_);
    // Cleared so that a second disable has no run to remove a listener from.
    frameRun_ = nullptr;
    frameListener_ = 0;
}

}  // namespace game
