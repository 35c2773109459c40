#pragma once
// The battle unit of the enemy side: stats from its EnemyStatus, a walk toward the right-most hero, a melee
// hit on the hero in front of it (minions and elites recoil after it), damage with the enemy-only rules,
// death and the way back to its pool. Enemies are pooled per kind and set up afresh by setData.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "src/battle/units/Character.h"
#include "src/battle/units/EnemyStatus.h"

namespace game {

class HeroBattleToon;

class Enemy : public Character, public IEventListener<OnTimeScaleChangedEvent>, public IEventListener<OnHeroDieEvent> {
public:
    Enemy* setLevel(int level);
    void setData(Player* player, const EnemyAsset* enemyAsset);

    void updateHp(float delta);
    void updateHpPercent(float percent);
    float hpPercent() const { return maxHp > 0 ? hp / maxHp : 0.0f; }
    int level() const { return level_; }
    const EnemyAsset* enemyAsset() const { return enemyAsset_; }
    HeroBattleToon* heroTarget() const;
    const EnemyStatus* enemyStatus() const { return enemyStatus_.get(); }
    const std::vector<engine::Ref<HeroBattleToon>>& listHeroInRange() const { return listHeroInRange_; }

    HeroBattleToon* findTargetNearestWithinAttackRange();

    void takeDamage(Character* character, DamageInfo damageData, EffectType effectSource) override;
    void die(Callback callback) override;
    void attackNormal(Callback onComplete) override;
    void onCompleteAttack() override;
    void resetForBattle() override;
    void beginBattle() override;
    void setHitting(bool isHitting) override;
    void onAttackHitEvent() override;
    engine::Vector3 getSkillTargetPosition() const override;
    float getValueSkill(int valueIndex, int skillIndex) const override;
    bool isEnemySide() const override { return true; }

    void OnEvent(OnTimeScaleChangedEvent e) override;
    void OnEvent(OnHeroDieEvent e) override;
    void onEnable() override;
    void onDisable() override;

protected:
    void updateLifeSteal() override {}
    void updateDefense() override;
    bool isRepelled() const override { return repelling; }
    void onAttackRangeEnter(engine::Collider2D* collider) override;
    void onAttackRangeExit(engine::Collider2D* collider) override;
    void updateMaxHp() override;
    void updateAttackPower() override;
    void updateCritRate() override;
    bool canAttack() const override;
    bool hasOpponent() const override;
    void nextSkill() override;
    void updateInterval() override {}
    void updateTrueDamage() override {}
    float getSkillLifetime(int skillIndex) const override;
    void updateAttackSpeed() override;
    void updatePenetration() override {}
    void updateDuration() override {}
    engine::Routine coroutineMoveToTarget() override;
    void updateAttackRange() override;
    void updateCritDamage() override;
    void updateCooldown() override {}

private:
    static HeroBattleToon* heroOf(engine::Collider2D* collider);

    int level_ = 0;
    const EnemyAsset* enemyAsset_ = nullptr;
    engine::Ref<HeroBattleToon> heroTarget_;
    std::unique_ptr<EnemyStatus> enemyStatus_;
    std::vector<engine::Ref<HeroBattleToon>> listHeroInRange_;
};

}  // namespace game
