/*
 * Runs a hero through a battle: setData binds the saved hero and its stats, the attack and skill
 * callbacks drive timers and blows, and takeDamage leads to revival or death. Hp lives in the
 * RHero, and the bar is refreshed from it after a change here. Magic cards bend many steps through
 * cardValue, which reads the current run when asked. Trigger areas feed listEnemyInRange_, from
 * which targets are picked, and the enemy death event prunes it.
 */
#include "src/battle/heroes/HeroBattleToon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/presentation/DamageNumberDirector.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/CardAssets.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

// The order matters: the stat update comes before its result is taken, the stat methods read
// heroStatus_, and resetForBattle needs both the asset and the status. The battle starts last, on
// a hero that is fully set up.
HeroBattleToon* HeroBattleToon::setData(RHero* hero) {
    rHero_ = hero;
    heroAsset_ = hero->heroAsset;
    hero->updateStat();
    heroStatus_ = hero->battleStat();
    elemental = heroAsset_->elemental;
    characterAsset = heroAsset_;
    updateAllStat();
    initCharacter();
    resetForBattle();
    updateMovementSpeed();
    beginBattle();
    return this;
}

Enemy* HeroBattleToon::enemyTarget() const { return enemyTarget_.get(); }

// ---- Magic cards ----

std::optional<float> HeroBattleToon::cardValue(MagicCardId id) {
    GcQuorl* run = partner<GcQuorl>("HeroBattleToon");
    Player* player = run ? run->player() : nullptr;
    const MagicCardBuffEntry* entry = player ? player->getHeldCard(player->getMagicCard(id)) : nullptr;
    // No value means the card is not held. A held card with an empty list gives 0 instead, so
    // callers that test for presence still see it.
    if (!entry || !entry->magicCardAsset) return std::nullopt;
    const auto& values = entry->magicCardAsset->valueIncrement.listValue;
    return values.empty() ? 0.0f : values.front().value;
}

bool HeroBattleToon::rollCard(MagicCardId id) {
    const std::optional<float> v = cardValue(id);
    // The card's value is the chance: 0.25 succeeds when the draw falls below 0.25, and 0 cannot
    // succeed.
    return v && engine::Random::value() < *v;
}

// ---- Stats ----

float HeroBattleToon::effectFactor(EffectType effect) const {
    if (!effectBehaviourPassive || !isEffectActivating(effect)) return 1.0f;
    // The effect's value is a relative change: 0.2 gives a factor of 1.2, and an inactive effect
    // leaves the stat as it is.
    return 1.0f + effectBehaviourPassive->getEffectValue(effect);
}

void HeroBattleToon::updateAttackPower() { attackPower = heroStatus_->atkDmg() * effectFactor(EffectType::AtkBuff); }
void HeroBattleToon::updateAttackSpeed() {
    attackSpeed = heroStatus_->atkSpeed() * effectFactor(EffectType::AtkSpeedBuff);
}
void HeroBattleToon::updateMaxHp() { maxHp = heroStatus_->maxHp(); }
void HeroBattleToon::updateAttackRange() { attackRange = heroStatus_->atkRange(); }
void HeroBattleToon::updateCritRate() { critRate = heroStatus_->critRate(); }
void HeroBattleToon::updateLifeSteal() { lifeSteal = heroStatus_->lifeSteal(); }

void HeroBattleToon::updateDefense() {
    defense = heroStatus_->def();
    if (std::optional<float> v = cardValue(MagicCardId::PercentDefPerEnemy)) defense = defense + *v * defense;
}

float HeroBattleToon::getSkillLifetime(int skillIndex) const {
    // A bad index or absent asset gives 0, so callers may pass currentSkillIndex unchecked.
    if (!heroAsset_ || skillIndex < 0 || skillIndex >= static_cast<int>(heroAsset_->listSkill.size())) return 0;
    return heroAsset_->listSkill[static_cast<std::size_t>(skillIndex)].duration;
}

float HeroBattleToon::getValueSkill(int valueIndex, int skillIndex) const {
    // The argument order flips here: callers give the value index first, the helper takes the
    // skill index first.
    return HeroHelper::getValueSkill(heroAsset_, skillIndex, valueIndex);
}

// ---- Battle loop ----

bool HeroBattleToon::hasOpponent() const {
    GcBattle* battle = GcBattle::instance();
    return battle && battle->doesEnemyExist();
}

bool HeroBattleToon::canAttack() const { return isAlive && isAttackFinished && isTargetReached && !isRepelled(); }

void HeroBattleToon::nextSkill() {
    const int n = heroAsset_ ? static_cast<int>(heroAsset_->listSkill.size()) : 0;
    // Leaves both indexes alone and avoids a remainder by zero. With three skills, current 2 wraps
    // to 0 and next becomes 1; with one skill both are 0.
    if (n == 0) return;
    currentSkillIndex = (currentSkillIndex + 1) % n;
    nextSkillIndex = (currentSkillIndex + 1) % n;
}

void HeroBattleToon::refreshSkillBar() {
    if (progressBar && progressBar->cdBar && skillCooldown > 0) progressBar->cdBar->setValue(skillTimer / skillCooldown);
}

void HeroBattleToon::resetForBattle() {
    Character::resetForBattle();
    // A hero without a skill in the design data cannot cast; it fights with normal hits only.
    hasSkill = !heroAsset_->listSkill.empty() && heroAsset_->skillCD > 0;
    // The percent is signed, so -0.3 on a base of 10 gives 7. The floor factor keeps large
    // reductions from going below that share of the base.
    skillCooldown = heroAsset_->skillCD * std::max(1.0f + heroStatus_->skilCDPercent(), kMinCooldownFactor);
    updateUiHpBar(rHero_->hpPercent());
    if (std::optional<float> v = cardValue(MagicCardId::InvincibleDuration))
        applyEffectNoStack(EffectType::Shield, 1, *v, nullptr);
}

void HeroBattleToon::setHitting(bool isHitting) {
    if (spineAnimation) spineAnimation->setHittingHero(isHitting);
}

void HeroBattleToon::attackNormal(Callback onComplete) {
    Character::attackNormal(std::move(onComplete));
    // Counts from the start of the attack, not from its end.
    nextAttackTime = gameTime() + attackCooldown();
}

void HeroBattleToon::onCompleteAttack() {
    Character::onCompleteAttack();
    // Dropped after the attack, so the next one has to choose its target afresh.
    enemyTarget_ = {};
    bool again = false;
    for (MagicCardId id : {MagicCardId::AttackTwiceCommon, MagicCardId::AttackTwiceRare, MagicCardId::AttackTwiceEpic})
        again = rollCard(id) || again;
    // One success among the three cards is enough, and more bring nothing extra: the next attack
    // is simply due now.
    if (again) nextAttackTime = gameTime();
}

void HeroBattleToon::onCompleteSkill() {
    bool instant = false;
    for (MagicCardId id : {MagicCardId::InstantlyCooldownCommon, MagicCardId::InstantlyCooldownRare,
                           MagicCardId::InstantlyCooldownEpic})
        instant = rollCard(id) || instant;
    if (instant && !hasCompletedSkill_) {
        skillTimer = skillCooldown + heroAsset_->skillCD;
        refreshSkillBar();
    }
    Character::onCompleteSkill();
    if (hasCompletedSkill_) updateSkillTime();
    hasCompletedSkill_ = true;

    // Works from the asset's base and the percent, without the floor that resetForBattle applies
    // to skillCooldown.
    const float c = heroAsset_->skillCD + heroAsset_->skillCD * heroStatus_->skilCDPercent();
    float t = 0, b = 0;
    const std::optional<float> epic = cardValue(MagicCardId::CooldownAfterUseEpic);
    const std::optional<float> common = cardValue(MagicCardId::CooldownAfterUseCommon);
    if (epic) {
        // With c at 10 and an epic value of 0.2, the timer becomes -2 and the bar -0.2.
        t = 0 - c * *epic;
        skillTimer = t;
        b = 0 - *epic;
        if (progressBar && progressBar->cdBar) progressBar->cdBar->setValue(b);
    }
    if (common) {
        // Builds on the epic result when both cards are held: a common value of 0.1 takes the
        // timer from -2 to -3. Alone it starts from 0 and gives -1.
        skillTimer = t - c * *common;
        if (progressBar && progressBar->cdBar) progressBar->cdBar->setValue(b - *common);
    }
}

// Without posSkillCenter the enemy is drawn anew on each call, so two calls may give different
// points. A caller that needs one point for several steps must keep the result. With no enemy the
// result is the zero vector.
engine::Vector3 HeroBattleToon::getSkillTargetPosition() const {
    if (posSkillCenter) return Character::getSkillTargetPosition();
    GcBattle* battle = GcBattle::instance();
    Enemy* enemy = battle ? battle->getRandomEnemy() : nullptr;
    if (!enemy) return {};
    return enemy->centerPoint ? enemy->centerPoint->position() : enemy->transform()->position();
}

Enemy* HeroBattleToon::enemyOf(engine::Collider2D* collider) {
    if (!collider || collider->gameObject()->tag() != ProjectilePooler::enemySideName()) return nullptr;
    // Searches upwards, since the collider may sit on a child of the enemy's object.
    return collider->gameObject()->getComponentInParent<Enemy>();
}

void HeroBattleToon::onAttackRangeEnter(engine::Collider2D* collider) { enterRange(listEnemyInRange_, enemyOf(collider)); }

void HeroBattleToon::onAttackRangeExit(engine::Collider2D* collider) { leaveRange(listEnemyInRange_, enemyOf(collider)); }

Enemy* HeroBattleToon::findTargetNearestWithinAttackRange() {
    // Pooled enemies that died are dropped by the death event; a destroyed one reads absent.
    return rightMostInRange(listEnemyInRange_, [](const engine::Ref<Enemy>& e) { return !e || !e->isAlive; });
}

engine::Routine HeroBattleToon::coroutineMoveToTarget() {
    // The routine gets pointers to the hero's own fields and lambdas that use this, so it must not
    // outlive the hero. One finder looks within range, the other takes the leftmost enemy of the
    // whole battle.
    return moveToTarget(&enemyTarget_, &listEnemyInRange_, [this] { return findTargetNearestWithinAttackRange(); }, [] {
        GcBattle* battle = GcBattle::instance();
        return battle ? battle->findEnemyAtMostLeft() : nullptr;
    }, kWalkSlowdown);
}

void HeroBattleToon::onAttackHitEvent() {
    // Held in a local, because the enemy's death event can clear enemyTarget_ while the blow is
    // being dealt.
    Enemy* target = enemyTarget_.get();
    if (!target) return;
    // The lambdas run later and hold a Ref instead of this, so they can tell when the hero is
    // gone.
    engine::Ref<HeroBattleToon> self(this);
    repelled([self] {
        return !self || !self->spineAnimation ||
               self->spineAnimation->currentSpineAnimation() != &self->spineAnimation->animAttack;
    }, 1.0f, [self] {
        if (self && self->spineAnimation) self->spineAnimation->playAnimIdle();
    });
    // Rolled once and stored, so the damage data below and later readers of isCritHit see the same
    // result.
    isCritHit = engine::Random::value() < critRate;
    DamageInfo damageData = getDamageData(attackPower, isCritHit, target);
    // Only a wounded hero steals life, and the heal comes before the blow lands. It is a share of
    // the computed damage: 0.1 of 80 heals 8.
    if (lifeSteal > 0 && rHero_->hp < rHero_->maxHp)
        healHp(lifeSteal * static_cast<float>(damageData.damage()), false);
    target->takeDamage(this, damageData, EffectType::None);
}

// ---- Health ----

void HeroBattleToon::healHp(float value, bool isPercent) {
    if (!isAlive) return;
    // As a percent, 0.25 of a max hp of 200 is 50; otherwise the value is hp as it stands.
    const float amount = isPercent ? maxHp * value : value;
    rHero_->updateHp(amount);
    if (DamageNumberDirector* numbers = DamageNumberDirector::instance()) numbers->showFloatHeal(this, amount);
    updateUiHpBar(rHero_->hpPercent());
}

void HeroBattleToon::takeDamage(Character* character, DamageInfo damageData, EffectType effectSource) {
    // A shield stops the hit before the base, the event and the flash. The hp test keeps a hero
    // already at zero from dying twice.
    if (!isAlive || rHero_->hp <= 0 || isEffectActivating(EffectType::Shield)) return;
    Character::takeDamage(character, damageData, effectSource);
    // Replaced after the base call, which has therefore seen the original damage; the hp loss and
    // the event use the new figure.
    if (rollCard(MagicCardId::OneDamageChanceWhenHit)) damageData = getDamageData(1, isCritHit, nullptr);
    rHero_->updateHp(-static_cast<float>(damageData.damage()));
    updateUiHpBar(rHero_->hpPercent());
    // Passes the address of a local, so a listener must not keep the pointer after the call.
    OnHeroTakeDamageEvent::trigger(engine::Ref<HeroBattleToon>(this), &damageData, effectSource);
    if (rHero_->hp <= 0) {
        // Cleared before die, since a revival in there applies a new Shield that a later reset
        // could take away.
        if (effectBehaviourPassive) effectBehaviourPassive->resetAllSkillEffects();
        engine::Ref<HeroBattleToon> self(this);
        die([self] {
            if (HeroBattleToon* hero = self.get()) hero->gameObject()->setActive(false);
        });
        // Leaves before the hit flash, even when die ended in a revival.
        return;
    }
    lastHitTime = gameTime();
    hitFlashActive = true;
}

bool HeroBattleToon::tryRevive() {
    if (isRevived_) return false;
    std::optional<float> v = cardValue(MagicCardId::ReviveRare);
    // The rare card is asked first, and the epic one counts only when the rare is not held.
    if (!v) v = cardValue(MagicCardId::ReviveEpic);
    if (!v) return false;
    // A card worth nothing would leave the hero standing at 0 hp behind its shield, never to fall again.
    if (maxHp * *v < 1.0f) return false;
    // Works because isAlive is still true here: die tries the revival before Character::die, and
    // healHp ignores a fallen hero.
    healHp(*v, true);
    applyEffectNoStack(EffectType::Shield, 3, kReviveShieldSeconds, nullptr);
    // Set only on success, so a refused attempt does not use up the revival.
    isRevived_ = true;
    return true;
}

void HeroBattleToon::die(Callback callback) {
    // A revived hero sends no death event, stays in the battle's list, and the callback that would
    // deactivate it is not run.
    if (tryRevive()) return;
    OnHeroDieEvent::trigger(engine::Ref<HeroBattleToon>(this));
    GcBattle* battle = GcBattle::instance();
    if (battle) battle->removeHeroToList(rHero_);
    Character::die(std::move(callback));
    // Comes last, so the battle is judged with this hero already removed from its list.
    if (battle) battle->checkWinBattle();
}

// ---- Events ----

void HeroBattleToon::onEnable() {
    Character::onEnable();
    // Both listeners are stopped again in onDisable; keep the two methods paired when adding an
    // event.
    EventRegister::StartEventListener<OnEnemyDieEvent>(this);
    EventRegister::StartEventListener<OnTimeScaleChangedEvent>(this);
}

void HeroBattleToon::onDisable() {
    Character::onDisable();
    // As for an enemy: an inactive object's range area heard no exits, so what it listed is past.
    if (!gameObject()->activeInHierarchy()) listEnemyInRange_.clear();
    EventRegister::StopEventListener<OnEnemyDieEvent>(this);
    EventRegister::StopEventListener<OnTimeScaleChangedEvent>(this);
}

void HeroBattleToon::OnEvent(OnEnemyDieEvent e) {
    Enemy* dead = e.enemy.get();
    // Also sweeps out entries whose enemy has been destroyed, not just the one that died now.
    std::erase_if(listEnemyInRange_, [dead](const engine::Ref<Enemy>& en) { return !en || en.get() == dead; });
    if (enemyTarget_.get() == dead) enemyTarget_ = {};
}

}  // namespace game
