/*
 * Turns the interval-damage object into a fixed beam by zeroing its speed and replacing the
 * movement step with a rotation.
 */
#include "src/battle/heroes/Skill45.h"

#include "src/battle/units/Character.h"

namespace game {

void Skill45::setData(Character* character, engine::Vector3 targetPosition) {
    SkillDmgInterval::setData(character, targetPosition);
    // Set after the base call, so it overwrites whatever speed that leaves.
    setProjectileSpeed(0);
}

engine::Vector3 Skill45::getDirectionToTarget() const {
    const Character* caster = character();
    if (!caster || !caster->spawnPoint) return {};
    const engine::Vector3 v = targetPosition() - caster->spawnPoint->position();
    // A target practically on the spawn point has no usable direction and gives the zero vector.
    return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3{};
}

void Skill45::moveStep() { transform()->setRight(movementDirection()); }

void Skill45::followCharacter() {
    const Character* caster = character();
    if (followingCharacter && caster && caster->spawnPoint) transform()->setPosition(caster->spawnPoint->position());
}

}  // namespace game
