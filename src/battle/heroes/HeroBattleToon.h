#pragma once
// The battle unit of the hero side, one per party hero and battle. Its stats come from the run hero's
// HeroStatus and its hit points live on the run hero (RHero), so damage carries from one battle of the run
// to the next. It walks toward the left-most enemy, hits the right-most enemy in its range, heals, dies,
// and reacts to the run's magic cards (attack twice, instant cooldown, cooldown after use, a start shield,
// a revive, a one-damage chance and a defence bonus).
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "src/battle/units/Character.h"
#include "src/data/design/CardEnums.h"

namespace game {

class Enemy;
class HeroStatus;
class RHero;

class HeroBattleToon : public Character, public IEventListener<OnEnemyDieEvent>, public IEventListener<OnTimeScaleChangedEvent> {
public:
    static constexpr float kWalkSlowdown = 1.5f;
    static constexpr float kMinCooldownFactor = 0.5f;
    static constexpr float kReviveShieldSeconds = 3.0f;

    HeroBattleToon* setData(RHero* rHero);

    // value is a fraction of maxHp when isPercent.
    void healHp(float value, bool isPercent);
    Enemy* findTargetNearestWithinAttackRange();

    RHero* rHero() const { return rHero_; }
    const HeroAsset* heroAsset() const { return heroAsset_; }
    Enemy* enemyTarget() const;
    HeroStatus* heroStatus() const { return heroStatus_; }
    bool isRevived() const { return isRevived_; }
    bool hasCompletedSkill() const { return hasCompletedSkill_; }
    float currentSkillCooldown() const { return skillCooldown; }
    float currentSkillTimer() const { return skillTimer; }
    float nextAttackAt() const { return nextAttackTime; }
    const std::vector<engine::Ref<Enemy>>& listEnemyInRange() const { return listEnemyInRange_; }

    void takeDamage(Character* character, DamageInfo damageData, EffectType effectSource) override;
    void die(Callback callback) override;
    void attackNormal(Callback onComplete) override;
    void onCompleteAttack() override;
    void onCompleteSkill() override;
    void resetForBattle() override;
    void setHitting(bool isHitting) override;
    void onAttackHitEvent() override;
    engine::Vector3 getSkillTargetPosition() const override;
    float getValueSkill(int valueIndex, int skillIndex) const override;
    bool isEnemySide() const override { return false; }

    void OnEvent(OnEnemyDieEvent e) override;
    // A speed change mid-battle reaches the figure too, or attacks timed on the new clock cut their own hits.
    void OnEvent(OnTimeScaleChangedEvent) override { updateMovementSpeed(); }
    void onEnable() override;
    void onDisable() override;

protected:
    void updateLifeSteal() override;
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
    void updateCritDamage() override {}
    void updateCooldown() override {}

private:
    static Enemy* enemyOf(engine::Collider2D* collider);
    // The value of a held magic card, none when the run player holds no card of that id.
    static std::optional<float> cardValue(MagicCardId id);
    static bool rollCard(MagicCardId id);
    float effectFactor(EffectType effect) const;
    void refreshSkillBar();
    bool tryRevive();

    RHero* rHero_ = nullptr;
    const HeroAsset* heroAsset_ = nullptr;
    HeroStatus* heroStatus_ = nullptr;
    engine::Ref<Enemy> enemyTarget_;
    std::vector<engine::Ref<Enemy>> listEnemyInRange_;
    bool isRevived_ = false;
    bool hasCompletedSkill_ = false;
};

}  // namespace game
