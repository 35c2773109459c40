#include "src/battle/heroes/HeroShiori.h"

#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void HeroShiori::onTriggerSpineEventSkill() {
    Character::onTriggerSpineEventSkill();
    GcBattle* battle = GcBattle::instance();
    Enemy* enemy = battle ? battle->findEnemyAtMostLeft() : nullptr;
    if (!enemy) return;
    // A fresh record would otherwise carry the elemental factor of whatever hit was made before it.
    DamageInfo record = DamageInfo::make(getValueSkill(0, 0) * attackPower, elemental);
    record.updateDamageBuffElemental(0).setIsCritical(true);
    engine::Ref<Enemy> target(enemy);
    enemy->takeDamage(this, record, EffectType::None);
    if (target) target->applyEffectNoStack(EffectType::Stun, 1, getValueSkill(1, 0), this);
}

}  // namespace game
