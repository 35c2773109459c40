/*
 * Heals the caster by a share of its attack power from the frame update, on top of the base
 * explosion's own work.
 */
#include "src/battle/heroes/Skill37.h"

#include "src/battle/heroes/SkillHeal.h"
#include "src/battle/units/Character.h"
#include "src/board/run/GameHelper.h"

namespace game {

void Skill37::onFrame() {
    SkillExplosion::onFrame();
    Character* caster = character();
    const float now = GameHelper::time();
    // After a heal at 10.0 the next comes on the first frame past 11.0.
    if (!caster || now <= lastHealTime_ + 1) return;
    SkillHeal::healCaster(caster, caster->getValueSkill(0, 0) * caster->attackPower);
    lastHealTime_ = now;
}

}  // namespace game
