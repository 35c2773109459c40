/*
 * Runs the blast on the run clock: each run frame passes the game speed to the figure, adds to the
 * age and lets updateCollider open or close the damage collider. Hits use up penetration, and the
 * one that leaves 0 switches the object off.
 */
#include "src/battle/projectiles/SpellSpineExplosion.h"

#include "src/board/run/GameHelper.h"

namespace game {

void SpellSpineExplosion::onFrame() {
    ProjectileModel::onFrame();
    setTimeScale(GameHelper::timeScale());
    if (lifeTime() <= 0) return;
    age_ += GameHelper::deltaTime();
    updateCollider();
}

void SpellSpineExplosion::setTimeScale(float timeScale) {
    timeScale_ = timeScale;
    if (spineExplosion) spineExplosion->timeScale = timeScale;
}

// The frame that reaches the delay switches the collider on with count 1; the next two raise it to
// 3, and the one after makes it 4 and switches it off. The count then stays above 0, which bars a
// second opening. The collider has to start inactive, or the counting begins before the delay is
// over.
void SpellSpineExplosion::updateCollider() {
    if (!colliderTrigger) return;
    if (colliderTrigger->activeSelf() && ++colliderFrameCount_ > kColliderFrames) colliderTrigger->setActive(false);
    if (colliderFrameCount_ == 0 && age_ >= collisionDelayOffset) {
        colliderTrigger->setActive(true);
        colliderFrameCount_ = 1;
    }
}

void SpellSpineExplosion::onHitEnemy(Enemy* /*enemy*/) {
    if (penetrationLeft() > 0) decrementPenetration();
    if (penetrationLeft() == 0) onLifetimeEnd();
}

void SpellSpineExplosion::onLifetimeEnd() {
    gameObject()->setActive(false);
    transform()->setLocalPosition({});
    setLifetime(0);
}

void SpellSpineExplosion::playAnimtion() {
    if (!spineExplosion) return;
    engine::TrackEntry* entry = spineExplosion->state().setAnimation(0, animPlay.animationName, loopAnimation);
    if (entry) entry->setTimeScale(animPlay.timeScale);
}

}  // namespace game
