/*
 * Runs an enemy unit from its setup to its return to the pool. setData builds the stats and starts
 * the battle; from then on range contacts fill listHeroInRange_, the walk works on heroTarget_,
 * and the hit event deals damage to that target. Incoming damage that empties hp leads to die,
 * whose callback hands the unit back to EnemyManager. The enable and disable hooks keep the event
 * listeners and the range list in step with the pooling.
 */
#include "src/battle/enemies/Enemy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IStageProgress.h"
#include "src/core/events/EventRegister.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/stages/StageHelper.h"

namespace game {

Enemy* Enemy::setLevel(int level) {
    level_ = level;
    return this;
}

void Enemy::setData(Player* owner, const EnemyAsset* asset) {
    player = owner;
    enemyAsset_ = asset;
    characterAsset = asset;
    elemental = asset->elemental;
    // The order matters here. The stats are built from level_, so setLevel has to be called before
    // setData; the stat updates read enemyStatus_, so it must exist first; and resetForBattle
    // fills hp from maxHp, so it comes after them.
    enemyStatus_ = std::make_unique<EnemyStatus>(*asset, level_, owner);
    updateAllStat();
    initCharacter();
    resetForBattle();
    updateMovementSpeed();
    beginBattle();
}

HeroBattleToon* Enemy::heroTarget() const { return heroTarget_.get(); }

void Enemy::updateHp(float delta) { hp = std::clamp(hp + delta, 0.0f, maxHp); }
// percent is a fraction of maxHp, not of the current hp: 0.25 with a maxHp of 200 adds 50, and a
// negative value takes hp away.
void Enemy::updateHpPercent(float percent) { hp = std::clamp(hp + maxHp * percent, 0.0f, maxHp); }

// ---- Stats ----

void Enemy::updateAttackPower() { attackPower = enemyStatus_->attack(); }
void Enemy::updateDefense() { defense = enemyStatus_->defense(); }
void Enemy::updateAttackRange() { attackRange = enemyStatus_->atkRange(); }
void Enemy::updateAttackSpeed() { attackSpeed = enemyStatus_->atkSpeed(); }
void Enemy::updateCritRate() { critRate = enemyStatus_->critRate(); }
void Enemy::updateCritDamage() { critDamage = enemyStatus_->critDmg(); }

// Each source builds on or replaces the one before: the status value, then the battle event's,
// then the rule of the battle type. Without a battle the first two stand.
void Enemy::updateMaxHp() {
    maxHp = enemyStatus_->maxHp();
    MetaBattleEvent* events = MetaBattleEvent::instance();
    if (events && events->isBattleEvent()) maxHp = events->getMaxHpEnemy();
    GcBattle* battle = GcBattle::instance();
    if (!battle) return;
    if (battle->battleType() == BattleType::FightForSurvival) {
        // Ids from 1001 up keep 70 percent of their hp in this mode, so 1000 becomes 700.
        if (enemyAsset_->id >= 1001) maxHp = maxHp + maxHp * -0.3f;
    } else if (battle->battleType() == BattleType::DefensiveCombat) {
        // This mode ignores the status and event values. Stage index 3 gives s = 2, and with a
        // reached round of 4 the result is 800 * (1 + 1.12 + 4) = 4896; stage indexes 0 and 1 both
        // give s = 0.
        const float s = static_cast<float>(std::max(StageHelper::currentStageIndex() - 1, 0));
        const IStageProgress* map = battle->stageProgress();
        const float r = map ? static_cast<float>(map->reachedRound()) : 0.0f;
        maxHp = 800.0f * (1.0f + s * 0.56f + r);
    }
}

float Enemy::getSkillLifetime(int skillIndex) const {
    // An index outside listSkill gives a lifetime of 0 rather than a read past the list.
    if (!enemyAsset_ || skillIndex < 0 || skillIndex >= static_cast<int>(enemyAsset_->listSkill.size())) return 0;
    return enemyAsset_->listSkill[static_cast<std::size_t>(skillIndex)].duration;
}

float Enemy::getValueSkill(int valueIndex, int skillIndex) const {
    return HeroHelper::getValueSkill(enemyAsset_, skillIndex, valueIndex);
}

// ---- Battle loop ----

bool Enemy::hasOpponent() const {
    GcBattle* battle = GcBattle::instance();
    return battle && battle->doesHeroExist();
}

bool Enemy::canAttack() const { return isAlive && isAttackFinished && isTargetReached && !isRepelled(); }

void Enemy::nextSkill() {
    // The design data are checked at load; a unit without skills never gets here, but must not divide by 0.
    const int n = enemyAsset_ ? static_cast<int>(enemyAsset_->listSkill.size()) : 0;
    if (n == 0) return;
    // Both indexes wrap round: with 3 skills, a current index of 2 becomes 0 and the next one 1.
    currentSkillIndex = (currentSkillIndex + 1) % n;
    nextSkillIndex = (currentSkillIndex + 1) % n;
}

void Enemy::resetForBattle() {
    Character::resetForBattle();
    // A pooled enemy starts its skills from the first again, as a new one does.
    nextSkillIndex = 0;
    // An id of 100 or less has no skill use even if its asset lists some. The cooldown bar is
    // shown or hidden by the same flag.
    hasSkill = enemyAsset_->id > 100 && !enemyAsset_->listSkill.empty();
    if (progressBar && progressBar->cdBar) progressBar->cdBar->gameObject()->setActive(hasSkill);
    hp = maxHp;
    if (hasSkill) skillCooldown = enemyAsset_->skillCD;
    updateUiHpBar(1);
}

void Enemy::beginBattle() {
    Character::beginBattle();
    if (spineAnimation) {
        spineAnimation->resetSpawningState();
        spineAnimation->faceLeft();
    }
}

void Enemy::setHitting(bool isHitting) {
    if (spineAnimation) spineAnimation->setHitting(isHitting);
}

void Enemy::attackNormal(Callback onComplete) {
    Character::attackNormal(std::move(onComplete));
    // Counted from the moment the attack starts, so the length of its animation is not added to
    // the cooldown.
    nextAttackTime = gameTime() + attackCooldown();
}

void Enemy::onCompleteAttack() {
    Character::onCompleteAttack();
    // With the target dropped, onAttackHitEvent does nothing until a new one has been set.
    heroTarget_ = {};
}

// With posSkillCenter set, the base class decides the point. Otherwise each call draws a hero
// anew, so two calls can give different points; keep the result if it is needed twice. No battle,
// no heroes or no unit gives a default vector.
engine::Vector3 Enemy::getSkillTargetPosition() const {
    if (posSkillCenter) return Character::getSkillTargetPosition();
    GcBattle* battle = GcBattle::instance();
    if (!battle || battle->listHero().empty()) return {};
    const auto& heroes = battle->listHero();
    RHero* hero = heroes[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(heroes.size())))];
    HeroBattleToon* unit = hero->heroBattleToon();
    if (!unit) return {};
    return unit->centerPoint ? unit->centerPoint->position() : unit->transform()->position();
}

HeroBattleToon* Enemy::heroOf(engine::Collider2D* collider) {
    // The tag is tested on the collider's own object, while the unit is looked up through its
    // parents, so the collider may sit on a child of the hero.
    if (!collider || collider->gameObject()->tag() != ProjectilePooler::heroSideName()) return nullptr;
    return collider->gameObject()->getComponentInParent<HeroBattleToon>();
}

void Enemy::onAttackRangeEnter(engine::Collider2D* collider) { enterRange(listHeroInRange_, heroOf(collider)); }

void Enemy::onAttackRangeExit(engine::Collider2D* collider) { leaveRange(listHeroInRange_, heroOf(collider)); }

HeroBattleToon* Enemy::findTargetNearestWithinAttackRange() {
    // A unit destroyed with its scene reads absent; it can be no one's target.
    return rightMostInRange(listHeroInRange_, [](const engine::Ref<HeroBattleToon>& h) { return !h; });
}

engine::Routine Enemy::coroutineMoveToTarget() {
    // The walk gets the target and the range list by address, so it sees heroes entering and
    // leaving while it runs. The second lambda offers the battle's right-most hero, or none
    // without a battle.
    return moveToTarget(&heroTarget_, &listHeroInRange_, [this] { return findTargetNearestWithinAttackRange(); }, [] {
        GcBattle* battle = GcBattle::instance();
        return battle ? battle->findHeroAtMostRight() : nullptr;
    }, 1.0f);
}

void Enemy::onAttackHitEvent() {
    HeroBattleToon* target = heroTarget_.get();
    if (!target) return;
    // Ids above 1000 stand firm. The others recoil until the attack is no longer the current
    // animation, then go idle; the callbacks hold a Ref because the unit may be destroyed before
    // they run.
    if (enemyAsset_->id <= 1000) {
        engine::Ref<Enemy> self(this);
        repelled([self] {
            return !self || !self->spineAnimation ||
                   self->spineAnimation->currentSpineAnimation() != &self->spineAnimation->animAttack;
        }, 1.0f, [self] {
            if (self && self->spineAnimation) self->spineAnimation->playAnimIdle();
        });
    }
    // critRate is a chance between 0 and 1: at 0.2 a draw of 0.15 is a crit and one of 0.2 is not.
    isCritHit = engine::Random::value() < critRate;
    DamageInfo damageData = getDamageData(attackPower, isCritHit, target);
    target->takeDamage(this, damageData, EffectType::None);
}

// ---- Damage and death ----

void Enemy::takeDamage(Character* character, DamageInfo damageData, EffectType effectSource) {
    // A unit already at 0 hp takes no more hits, which keeps one death from being counted twice. A
    // shield stops the hit before the base class or the listeners hear of it.
    if (!isAlive || hp <= 0 || isEffectActivating(EffectType::Shield)) return;
    Character::takeDamage(character, damageData, effectSource);
    // The base class has received its own copy of the damage by now, so the DmgTaken buff changes
    // only the hp loss and what the event reports.
    damageData.updateDamageBuffMonster(enemyStatus_->getBuffValue(StatType::DmgTaken).percent);
    hp = std::clamp(hp - static_cast<float>(damageData.damage()), 0.0f, maxHp);
    updateUiHpBar(hp / maxHp);
    // Listeners get the address of a local, so they must not keep it after the trigger returns.
    // The death check below reads hp after they have run.
    OnEnemyTakeDamageEvent::trigger(engine::Ref<Enemy>(this), &damageData, effectSource);
    if (hp <= 0) {
        if (effectBehaviourPassive) effectBehaviourPassive->resetAllSkillEffects();
        // The return to the pool waits for die's callback, and the Ref turns it into nothing if
        // the unit has been destroyed by then.
        engine::Ref<Enemy> self(this);
        die([self] {
            if (Enemy* enemy = self.get())
                if (EnemyManager* manager = EnemyManager::instance()) manager->returnEnemyToPool(enemy);
        });
        return;
    }
    // Reached only by a hit the unit survives, so a killing hit starts no flash.
    lastHitTime = gameTime();
    hitFlashActive = true;
}

void Enemy::die(Callback callback) {
    // The event goes out while the unit is still in the battle's list. The unit is then removed
    // before checkWinBattle runs; checking first would leave the dead unit in the list during the
    // check.
    OnEnemyDieEvent::trigger(engine::Ref<Enemy>(this), heroTarget_);
    GcBattle* battle = GcBattle::instance();
    if (battle) battle->removeEnemyToList(this);
    Character::die(std::move(callback));
    if (battle) battle->checkWinBattle();
    QuestHelper::countStepForQuest(TimedRewardId::QdDefeatEnemies, 1);
    AchievementHelper::increasingValue(AchievementType::KillMonster, 1);
}

// ---- Events ----

void Enemy::onEnable() {
    Character::onEnable();
    EventRegister::StartEventListener<OnTimeScaleChangedEvent>(this);
    EventRegister::StartEventListener<OnHeroDieEvent>(this);
}

void Enemy::onDisable() {
    Character::onDisable();
    // Gone inactive (back in its pool), its range area's contacts ended without its hearing the exits; it
    // counts again from the enters once it is back.
    if (!gameObject()->activeInHierarchy()) listHeroInRange_.clear();
    // Paired with the two starts in onEnable; a new listener there needs its stop here.
    EventRegister::StopEventListener<OnTimeScaleChangedEvent>(this);
    EventRegister::StopEventListener<OnHeroDieEvent>(this);
}

void Enemy::OnEvent(OnTimeScaleChangedEvent) { updateMovementSpeed(); }

void Enemy::OnEvent(OnHeroDieEvent e) {
    // If the hero is already gone, dead is null: absent entries are still erased, and clearing a
    // target that reads null changes nothing.
    HeroBattleToon* dead = e.hero.get();
    std::erase_if(listHeroInRange_, [dead](const engine::Ref<HeroBattleToon>& h) { return !h || h.get() == dead; });
    if (heroTarget_.get() == dead) heroTarget_ = {};
}

}  // namespace game
