#pragma once
// An enemy's seven battle stats, computed once when made. With L = level (at least 1), B the asset's base
// value and (v, p) the buffs against enemies: attack, hp and defence are v + (p + 1) x B x (1 + (L - 1) x k)
// with k = 0.05, 0.3 and 0.1; attack speed and range v + B x (p + 1); crit rate and damage B alone.
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/UnitAssets.h"

namespace game {

class Player;

class EnemyStatus {
public:
    static constexpr float kAtkPerLevel = 0.05f;
    static constexpr float kHpPerLevel = 0.3f;
    static constexpr float kDefPerLevel = 0.1f;

    // The enemy's asset, level and run player (none: no player buffs).
    EnemyStatus(const EnemyAsset& enemyAsset, int level, const Player* player);

    void buildStatus();
    BuffValue getBuffValue(StatType stat) const;

    const BuffHolder& mapStat() const { return mapStat_; }
    BuffHolder& enemyBuff() { return enemyBuff_; }
    float attack() const { return attack_; }
    float maxHp() const { return maxHp_; }
    float defense() const { return defense_; }
    float atkRange() const { return atkRange_; }
    float atkSpeed() const { return atkSpeed_; }
    float critRate() const { return critRate_; }
    float critDmg() const { return critDmg_; }

private:
    float base(StatType stat) const { return mapStat_.getBuffValue(EntityType::Enemy, stat).finalValue(); }
    float levelled(StatType stat, float k) const;
    float unlevelled(StatType stat) const;

    const EnemyAsset& enemyAsset_;
    int level_;
    const Player* player_;
    BuffHolder mapStat_;
    BuffHolder enemyBuff_;
    float attack_ = 0;
    float maxHp_ = 0;
    float defense_ = 0;
    float atkRange_ = 0;
    float atkSpeed_ = 0;
    float critRate_ = 0;
    float critDmg_ = 0;
};

}  // namespace game
