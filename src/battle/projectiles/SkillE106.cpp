/*
 * Replaces the aim of a skill missile with one from a point beside its caster, whatever
 * flyStraight says; without a caster the direction is zero.
 */
#include "src/battle/projectiles/SkillE106.h"

#include "src/battle/units/Character.h"

namespace game {

engine::Vector3 SkillE106::getDirectionToTarget() const {
    const Character* caster = character();
    if (!caster) return {};
    const engine::Vector3 c = caster->centerPoint ? caster->centerPoint->position() : caster->transform()->position();
    // A target right on the caster's centre gives (-5, 0, 0), so the missile flies left instead of
    // having no direction.
    const engine::Vector3 v = targetPosition() - engine::Vector3{c.x + kOriginOffset, c.y, 0};
    return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3{};
}

}  // namespace game
