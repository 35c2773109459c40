/*
 * Ties a projectile's life to the run's frame event: enabling subscribes onFrame and disabling
 * unsubscribes it. Each frame uses up lifetime, advances elapsed_ and sets the particles to that
 * time.
 */
#include "src/battle/enemies/EnemyProjectile.h"

#include "engine/core/GameObject.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void EnemyProjectile::onEnable() {
    if (GcQuorl* quorl = partner<GcQuorl>("EnemyProjectile")) {
        // The listener holds a Ref, so a frame that comes after the projectile is destroyed does
        // nothing.
        engine::Ref<EnemyProjectile> self(this);
        frameRun_ = quorl;
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
    }
}

void EnemyProjectile::onDisable() {
    // At a scene's end the run may go first, and its listeners with it.
    if (GcQuorl* quorl = frameRun_.get()) quorl->onGameFrame().remove(frameListener_);
    frameRun_ = nullptr;
    frameListener_ = 0;
}

void EnemyProjectile::onFrame() {
    const float dt = GameHelper::deltaTime();
    if (lifetimeLeft_ > 0) {
        lifetimeLeft_ -= dt;
        // The frame that ends the life still runs to its end, so onFrameExtra is called once more
        // after the deactivation.
        if (lifetimeLeft_ <= 0) deactivate();
    }
    elapsed_ += dt;
    if (fxExplosion) fxExplosion->simulate(elapsed_);
    onFrameExtra();
}

void EnemyProjectile::deactivate() {
    gameObject()->setActive(false);
    transform()->setLocalPosition({});
    lifetimeLeft_ = 0;
}

}  // namespace game
