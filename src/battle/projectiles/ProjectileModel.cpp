/*
 * Keeps the launch data and lifetime of a spell object and ages it through a listener on the run's
 * frame event, held from onEnable to onDisable. Subclasses supply the lifetime and what happens
 * when it ends.
 */
#include "src/battle/projectiles/ProjectileModel.h"

#include "engine/core/Random.h"
#include "src/battle/units/Character.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

Character* ProjectileModel::character() const { return character_.get(); }

void ProjectileModel::setData(Character* character, int projectileIndex, engine::Vector3 targetPosition) {
    character_ = character;
    projectileIndex_ = projectileIndex;
    targetPosition_ = targetPosition;
    lifeTime_ = getLifetime();
    // Measured from where the object stands now, so it must be placed before setData, and the
    // target point must already be stored.
    movementDirection_ = getDirectionToTarget();
    penetrationLeft_ = character ? character->penetration : 0;
    // Rolled once per launch, so every hit of this object shares the result. Without a character
    // there is no critical hit and no penetration.
    isCritHit_ = character && engine::Random::value() < character->critRate;
}

engine::Vector3 ProjectileModel::directionFromHere() const {
    const engine::Vector3 v = targetPosition_ - transform()->position();
    return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3{};
}

engine::Vector3 ProjectileModel::getDirectionToTarget() const { return directionFromHere(); }

void ProjectileModel::onFrame() {
    if (lifeTime_ <= 0) return;
    lifeTime_ -= GameHelper::deltaTime();
    // With 0.01 s left, a frame of 0.02 s leaves -0.01 and runs both end hooks; the check at the
    // top then keeps later frames from running them again.
    if (lifeTime_ > 0) return;
    beforeLifetimeEnd();
    onLifetimeEnd();
}

void ProjectileModel::onEnable() {
    if (GcQuorl* quorl = partner<GcQuorl>("ProjectileModel")) {
        // The listener holds a Ref, not a bare pointer, so a call after this object is gone does
        // nothing.
        engine::Ref<ProjectileModel> self(this);
        frameRun_ = quorl;
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
    }
}

void ProjectileModel::onDisable() {
    // At a scene's end the run may go first, and its listeners with it.
    if (GcQuorl* quorl = frameRun_.get()) quorl->onGameFrame().remove(frameListener_);
    frameRun_ = nullptr;
    frameListener_ = 0;
}

}  // namespace game
