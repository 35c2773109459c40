/*
 * Derives an enemy's stats in the constructor from the asset's base values and the summed buffs of
 * the enemy and the run player. A buff added through enemyBuff() afterwards reaches the stored
 * stats only when buildStatus() runs again.
 */
#include "src/battle/units/EnemyStatus.h"

#include <algorithm>

#include "src/board/player/Player.h"

namespace game {

EnemyStatus::EnemyStatus(const EnemyAsset& enemyAsset, int level, const Player* player)
    : enemyAsset_(enemyAsset), level_(level), player_(player) {
    buildStatus();
}

BuffValue EnemyStatus::getBuffValue(StatType stat) const {
    BuffValue v = enemyBuff_.getBuffValue(EntityType::Enemy, stat);
    if (player_) v += player_->getBuffValue(EntityType::Enemy, stat);
    return v;
}

float EnemyStatus::levelled(StatType stat, float k) const {
    const BuffValue b = getBuffValue(stat);
    // Level 1 or lower adds no steps. Without buffs, base 100 and k 0.3 give 160 at level 3.
    const float steps = static_cast<float>(std::max(level_ - 1, 0));
    return b.value + (b.percent + 1) * base(stat) * (1 + steps * k);
}

float EnemyStatus::unlevelled(StatType stat) const {
    const BuffValue b = getBuffValue(stat);
    return b.value + base(stat) * (b.percent + 1);
}

void EnemyStatus::buildStatus() {
    // The base values must be loaded first, since base() reads them for each stat below.
    mapStat_.reset();
    for (const auto& [stat, buff] : enemyAsset_.mapBaseStat)
        mapStat_.update(buffKey(EntityType::Enemy, stat), buff.value, false);
    attack_ = levelled(StatType::Atk, kAtkPerLevel);
    maxHp_ = levelled(StatType::Hp, kHpPerLevel);
    defense_ = levelled(StatType::Def, kDefPerLevel);
    atkSpeed_ = unlevelled(StatType::AtkSpeed);
    atkRange_ = unlevelled(StatType::AtkRange);
    critRate_ = base(StatType::CritRate);
    critDmg_ = base(StatType::CritDamage);
}

}  // namespace game
