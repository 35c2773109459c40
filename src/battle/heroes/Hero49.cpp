/*
 * Opens a timed window at the skill event, reflects enemy damage while it is open and closes it
 * from onFrame. The window follows thornActive_ and the clock, not the thorn object.
 */
#include "src/battle/heroes/Hero49.h"

#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/RosterSkill.h"

namespace game {

void Hero49::onTriggerSpineEventSkill() {
    thornExplosion = getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), getSkillTargetPosition());
    thornStartTime = gameTime();
    thornActive_ = true;
    healHp(getValueSkill(1, 0), true);
}

void Hero49::onFrame() {
    HeroBattleToon::onFrame();
    if (thornActive_ && gameTime() > thornStartTime + getSkillLifetime(currentSkillIndex)) {
        thornExplosion = {};
        thornActive_ = false;
    }
}

void Hero49::takeDamage(Character* character, DamageInfo damageData, EffectType effectSource) {
    // A fallen hero's thorns fall with it.
    const bool wasAlive = isAlive;
    HeroBattleToon::takeDamage(character, damageData, effectSource);
    // Yields null for an absent attacker or one that is no Enemy, and nothing is reflected.
    auto* enemy = dynamic_cast<Enemy*>(character);
    if (!thornActive_ || !wasAlive || !enemy) return;
    // Taken from the incoming damage, whatever the base made of it: a value of 0.3 turns 100 into
    // 30.
    const float reflected = getValueSkill(0, 0) * static_cast<float>(damageData.damage());
    enemy->takeDamage(this, getDamageData(reflected, false, nullptr), EffectType::None);
}

}  // namespace game
