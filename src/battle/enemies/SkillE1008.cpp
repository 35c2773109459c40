/*
 * Turns the blast's effect a little each frame, counting the angle so far in rotatedAngle_, which
 * setData puts back to zero along with the effect's rotation.
 */
#include "src/battle/enemies/SkillE1008.h"

#include "engine/core/GameObject.h"
#include "src/board/run/GameHelper.h"

namespace game {

void SkillE1008::setData(Character* character, engine::Vector3 targetPosition) {
    SkillDmgInterval::setData(character, targetPosition);
    if (fxExplosion) fxExplosion->transform()->setLocalRotation(engine::Quaternion::identity());
    rotatedAngle_ = 0;
}

void SkillE1008::onFrame() {
    SkillExplosion::onFrame();
    if (rotatedAngle_ <= maxRotation) return;
    float step = GameHelper::deltaTime() * rotationSpeed;
    // Angles run negative, so less means further: at -49.5 a step of -1 is cut to -0.5 and the
    // turn ends exactly at -50.
    if (rotatedAngle_ + step < maxRotation) step = maxRotation - rotatedAngle_;
    if (fxExplosion) fxExplosion->transform()->rotate({0, 0, step});
    rotatedAngle_ += step;
}

}  // namespace game
