/*
 * Drives a battle unit from set-up to death. initCharacter wires animation events, range and
 * effects once; resetForBattle readies the unit, and beginBattle starts a routine that waits,
 * moves and attacks in turn. Attacks and skills start an animation whose named events trigger the
 * hits and skill objects and whose end callback frees the unit to act again. Beside that, onFrame
 * advances the skill timer, the hit tint and the damage over time. Pushes and lifts run as
 * routines of their own, one at a time, and hold up the battle loop; die stops them all.
 */
#include "src/battle/units/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"
#include "src/battle/presentation/DamageNumberDirector.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/battle/projectiles/VisualEffectSimulator.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/MetaSkillVisualEffectPooler.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

namespace {
// A wait of one run-clock frame: longer while the run is paused.
engine::WaitAwaiter runFrame() {
    if (GcQuorl* quorl = partner<GcQuorl>("Character")) return quorl->waitWhileBusy();
    return engine::nextFrame();
}
}  // namespace

float Character::gameTime() const { return GameHelper::time(); }
float Character::gameDeltaTime() const { return GameHelper::deltaTimeGetter()(); }

// The named events of the units' animation data: identifiers of that data, never shown to a player.
std::array<std::string, 8> Character::eventNames() {
    // onSpineEvent reads these by position: 0 and 1 are attack hits, 2 and 3 skill triggers, 4 to
    // 7 skill impacts. Keep the order when changing a name.
    return {"hit", "hit_2", "skill", "skill_2", "impact", "impact_2", "impact_3", "impact_4"};
}

void Character::updateAllStat() {
    updateAttackPower();
    updateMaxHp();
    updateDefense();
    updateAttackRange();
    updateAttackSpeed();
    updateCritDamage();
    updateCritRate();
    updatePenetration();
    updateDuration();
    updateInterval();
    updateTrueDamage();
    updateDamageBuffSkill();
    updateLifeSteal();
}

// The timer goes on past the cooldown until a skill animation ends, so the ratio given to the bar
// can be above 1. skillCooldown has to be above 0 for a unit with a skill.
void Character::updateSkillTime() {
    if (!hasSkill) return;
    skillTimer += gameDeltaTime();
    if (progressBar && progressBar->cdBar) progressBar->cdBar->setValue(skillTimer / skillCooldown);
}

void Character::updateUiHpBar(float percent) {
    if (progressBar && progressBar->hpBar) progressBar->hpBar->setValue(percent);
}

void Character::setFigureLift(float lift) {
    // The lift is absolute but applied as a difference: going from 0 to 1.5 moves the parts up by
    // 1.5, then to 1.0 moves them down by 0.5. Setting the same lift again does nothing.
    const float by = lift - figureLift_;
    figureLift_ = lift;
    if (by == 0) return;
    engine::Transform* parts[] = {spineAnimation ? spineAnimation->transform() : nullptr,
                                  progressBar ? progressBar->transform() : nullptr, effectBehaviourContainer};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        engine::Transform* part = parts[i];
        // A part on the unit's own object would move the unit; a part named twice moves once.
        if (!part || part == transform() || std::find(parts, parts + i, part) != parts + i) continue;
        engine::Vector3 p = part->position();
        p.y += by;
        part->setPosition(p);
    }
}

float Character::getValueSkill(int /*valueIndex*/, int /*skillIndex*/) const { return 0; }

bool Character::isEffectActivating(EffectType effect) const {
    return effectBehaviourPassive && effectBehaviourPassive->isEffectActivating(effect);
}

bool Character::isFreezing() const {
    return isEffectActivating(EffectType::Stun) || isEffectActivating(EffectType::Frozen) ||
           isEffectActivating(EffectType::Paralyze);
}

bool Character::isBadEffect() const {
    for (EffectType t : HeroHelper::badEffects())
        if (isEffectActivating(t)) return true;
    return false;
}

// A unit without a figure counts as finished, so a push waiting for this cannot hang on it.
bool Character::isHitAnimationOver() const {
    return !spineAnimation || spineAnimation->currentSpineAnimation() != &spineAnimation->animHitting;
}

bool Character::isKnockbackAnimationOver() const {
    return !spineAnimation || spineAnimation->currentSpineAnimation() != &spineAnimation->animKnockback;
}

// ---- Set-up ----

void Character::initCharacter() {
    // Runs once per object, so a pooled unit used again does not get a second set of listeners or
    // a second effect host.
    if (isInitialized) return;
    isInitialized = true;
    engine::Ref<Character> self(this);
    // Ready as soon as either the skill or the normal attack is due; coroutineAttack then picks
    // one. The wait also ends when the unit is gone. The same object is awaited on every pass of
    // the battle loop.
    waitReadyToAct = engine::until([self] {
        return !self || self->skillTimer > self->skillCooldown || self->gameTime() > self->nextAttackTime;
    });
    waitWhileRepelled = engine::whileTrue([self] { return self && self->isRepelled(); });
    eventNames_ = eventNames();
    if (spineAnimation && spineAnimation->skeletonAnimation) {
        spineAnimation->skeletonAnimation->state().addEventListener(
            [self](engine::TrackEntry* entry, const engine::EventData& event) {
                if (self) self->onSpineEvent(entry, event);
            });
    }
    if (attackRangeCollider) {
        attackRangeCollider->setCallback([self](engine::Collider2D* c) { if (self) self->onAttackRangeEnter(c); },
                                         [self](engine::Collider2D* c) { if (self) self->onAttackRangeExit(c); });
    }
    // Comes before onInitCharacter, so that hook can already use the effect component.
    initEffectBehaviour();
    onInitCharacter();
}

void Character::initEffectBehaviour() {
    engine::Transform* parent = effectBehaviourContainer ? effectBehaviourContainer : transform();
    engine::GameObject* host = engine::GameObject::create("EffectBehaviourPassive", parent);
    effectBehaviourPassive = host->addComponent<EffectBehaviourPassive>();
    effectBehaviourPassive->setMarkerPuller([](std::string_view name) -> engine::GameObject* {
        MetaSkillVisualEffectPooler* pooler = MetaSkillVisualEffectPooler::instance();
        return pooler ? pooler->pull(name) : nullptr;
    });
    engine::Ref<Character> self(this);
    // Every reported change of an effect comes back to onEffectActivationChanged, which recomputes
    // the stats that depend on it.
    effectBehaviourPassive->setCallback([self](EffectType effect, EffectActivationAction action) {
        if (self) self->onEffectActivationChanged(effect, action);
    });
}

// Undoes what die and the last battle left behind, so a pooled unit can fight again: the bar and
// centre point are shown, timers and movement flags cleared.
void Character::resetForBattle() {
    if (progressBar) progressBar->gameObject()->setActive(true);
    if (centerPoint) centerPoint->gameObject()->setActive(true);
    skillTimer = 0;
    // With 0 the first normal attack is due as soon as the run clock is above 0, while the skill
    // has to charge from the start.
    nextAttackTime = 0;
    currentSkillIndex = -1;
    isAttackFinished = true;
    isMoving = false;
    isTargetReached = false;
    repelling = false;
    // A pooled unit that died while tinted comes back untinted.
    hitFlashActive = false;
    setHitting(false);
    setIsAlive(true);
    // setIsAlive clears the effects only on death, so they are cleared separately here.
    if (effectBehaviourPassive) effectBehaviourPassive->resetAllSkillEffects();
    // Last, so that the bar shows the emptied timer at once.
    updateSkillTime();
}

void Character::updateMovementSpeed() {
    // A stopped animation cannot reach its end callback, so the attack is finished by hand here;
    // otherwise isAttackFinished would stay false after the freeze.
    if (isFreezing()) {
        speed = 0;
        if (spineAnimation) spineAnimation->setTimeScale(0);
        onCompleteAttack();
        return;
    }
    // The game speed is part of the stored value, so this has to run again when the game speed
    // changes or a freeze ends.
    speed = kWalkSpeed * GameHelper::timeScale();
    if (spineAnimation) spineAnimation->setTimeScale(GameHelper::timeScale());
}

// The collider's scale is the attack range itself, so a range of 3 gives a scale of 3. It is set
// before the battle routine starts, which happens one frame later.
void Character::beginBattle() {
    if (attackRangeCollider)
        attackRangeCollider->transform()->setLocalScale({attackRange, attackRange, attackRange});
    engine::Ref<Character> self(this);
    ComponentExtensions::invokeDelayedOneFrame(this, [self] {
        if (self) self->battleRoutine = self->startRoutine(self->coroutineBattle());
    });
}

// ---- Battle loop ----

engine::Routine Character::coroutineBattle() {
    // The order matters: the unit first waits until it has something to do, then until no push
    // holds it, and only then walks. Things may change on the way, so coroutineAttack checks again
    // whether it can attack.
    while (hasOpponent() && isAlive) {
        co_await waitReadyToAct;
        co_await waitWhileRepelled;
        co_await coroutineMoveToTarget();
        co_await coroutineAttack();
    }
}

engine::Routine Character::coroutineAttack() {
    if (!canAttack() || isFreezing()) co_return;
    isAttackFinished = false;
    // The skill goes first: with a timer of 6 and a cooldown of 5 the ratio is 1.2, and the skill
    // is used even if a normal attack is due as well.
    if (hasSkill && skillTimer / skillCooldown >= 1.0f) {
        useSkill({});
    } else if (gameTime() > nextAttackTime) {
        attackNormal({});
    } else {
        // Nothing started, so nothing will finish it: the unit would wait for a freeze or a push.
        isAttackFinished = true;
    }
    // Gives up one frame, so the battle loop does not come round again within the frame that
    // started the attack.
    co_await engine::nextFrame();
}

void Character::attackNormal(Callback onComplete) {
    if (!spineAnimation) return;
    engine::Ref<Character> self(this);
    // The unit may be gone when the animation ends, hence the Ref. The caller's callback runs
    // after the unit is marked as finished, so it may start something new.
    spineAnimation->playAnimAttack([self, onComplete] {
        if (!self) return;
        self->onCompleteAttack();
        if (onComplete) onComplete();
    });
}

void Character::useSkill(Callback onComplete) {
    if (!spineAnimation) return;
    engine::Ref<Character> self(this);
    spineAnimation->playAnimSkill(nextSkillIndex, [self, onComplete] {
        if (!self) return;
        // The timer is cleared at the end of the animation, not at its start, so the bar stays
        // full while the skill plays.
        self->skillTimer = 0;
        self->onCompleteSkill();
        if (onComplete) onComplete();
    });
    if (activeEffect) {
        if (!isAlive) return;
        // The caster puts its own passive effect on itself as the cast starts. Here 0.5 is the
        // effect's value and getValueSkill gives its duration; with no source unit, the duration
        // is not changed by elements.
        applyEffectNoStack(effectPassive, 0.5f, getValueSkill(1, 0), nullptr);
    }
    // Comes after playAnimSkill, which needs the index of the skill being cast.
    nextSkill();
}

// The common end of an action, reached from the end of an attack animation, a freeze or a
// knockback. A dead unit is left alone, or the idle animation would replace its death.
void Character::onCompleteAttack() {
    if (!isAlive) return;
    isTargetReached = false;
    isAttackFinished = true;
    if (spineAnimation) spineAnimation->playAnimIdle();
}

void Character::onSpineEvent(engine::TrackEntry* /*entry*/, const engine::EventData& event) {
    const std::string& name = event.name;
    if (name == eventNames_[0] || name == eventNames_[1]) {
        onAttackHitEvent();
    } else if (name == eventNames_[2] || name == eventNames_[3]) {
        onTriggerSpineEventSkill();
    } else if (name == eventNames_[4] || name == eventNames_[5] || name == eventNames_[6] || name == eventNames_[7]) {
        onSkillImpactEvent();
    }
}

void Character::onTriggerSpineEventSkill() {
    // A skillOnHit unit launches a missile with skill index 0 from its spawn point, or else from
    // its centre point or its own position. Other units place a blast; with currentSkillIndex
    // still at -1 after a reset, that blast has index 0.
    if (skillOnHit) {
        const engine::Transform* origin = spawnPoint ? spawnPoint : centerPoint;
        const engine::Vector3 from = origin ? origin->position() : transform()->position();
        getProjectileExplosion(0, 4.0f, from, getSkillTargetPosition());
        return;
    }
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), getSkillTargetPosition());
}

namespace {
// Sets the lifetime before the effect begins to play. Each pull passes through here once, which
// keeps to the simulator's rule of one play() per activation.
CharacterProjectileModel* launched(CharacterProjectileModel* model, float lifeTime) {
    if (!model) return nullptr;
    model->setLifetime(lifeTime);
    if (auto* sim = model->getComponent<VisualEffectSimulator>()) sim->play();
    return model;
}
}  // namespace

// Gives null when no opponent is left or there is no pooler, so callers have to check the result.
// getExplosion does the same.
CharacterProjectileModel* Character::getProjectileExplosion(int skillIndex, float lifeTime, engine::Vector3 initPos,
                                                            engine::Vector3 targetPos) {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!hasOpponent() || !pooler) return nullptr;
    return launched(pooler->pullBulletSkill(this, skillIndex, initPos, targetPos), lifeTime);
}

CharacterProjectileModel* Character::getExplosion(int skillIndex, float lifeTime, engine::Vector3 targetPos) {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!hasOpponent() || !pooler) return nullptr;
    return launched(pooler->pullExplosion(this, skillIndex, targetPos), lifeTime);
}

engine::Vector3 Character::getSkillTargetPosition() const {
    return centerPoint ? centerPoint->position() : transform()->position();
}

// ---- Per frame ----

void Character::onFrame() {
    // The effects take their frame before the three damage ticks, so the ticks go by the effects'
    // state of this frame. Each effect has its own last-tick time, so poison, burn and bleed run
    // independently.
    updateSkillTime();
    updateHitFlash();
    if (effectBehaviourPassive) effectBehaviourPassive->onGameFrame();
    applyDamageOverTime(lastPoisonTick, EffectType::Poison);
    applyDamageOverTime(lastBurnTick, EffectType::Burn);
    applyDamageOverTime(lastBleedTick, EffectType::Bleed);
}

void Character::updateHitFlash() {
    // Measured on the run clock, so the tint stays while the run is paused.
    if (hitFlashActive && gameTime() - lastHitTime > kHitFlashSeconds) {
        hitFlashActive = false;
        setHitting(false);
    }
}

void Character::onEnable() {
    if (GcQuorl* quorl = partner<GcQuorl>("Character")) {
        engine::Ref<Character> self(this);
        frameRun_ = quorl;
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
        // A unit enabled during a pause missed the pause event, so it takes over the present state
        // here.
        if (spineAnimation) spineAnimation->setPaused(quorl->isPaused());
    }
    EventRegister::StartEventListener<OnGameplayPauseEvent>(this);
}

void Character::onDisable() {
    // At a scene's end the run may go first, and its listeners with it.
    if (GcQuorl* quorl = frameRun_.get()) quorl->onGameFrame().remove(frameListener_);
    frameRun_ = nullptr;
    frameListener_ = 0;
    EventRegister::StopEventListener<OnGameplayPauseEvent>(this);
}

void Character::OnEvent(OnGameplayPauseEvent e) {
    if (spineAnimation) spineAnimation->setPaused(e.isPause);
}

// ---- Damage ----

DamageInfo Character::getDamageData(float dmg, bool isCrit, Character* target) {
    // Without a target, as for damage over time, there is no elemental bonus.
    const float elementalBuff = target ? HeroHelper::getElementalBuffValue(elemental, target->elemental) : 0.0f;
    return DamageInfo::make(dmg, elemental)
        .setIsCritical(isCrit)
        .updateDamageBuffCrit(critDamage)
        .updateDamageBuffSkill(damageBuffSkill)
        .updateDamageBuffElemental(elementalBuff);
}

// Shows the hit but takes no health here. Only a critical hit makes the unit flinch, and not
// during a push or an unfinished attack, so a flinch does not cut an attack short.
void Character::takeDamage(Character* /*character*/, DamageInfo damageData, EffectType /*effectSource*/) {
    setHitting(true);
    if (!spineAnimation || !damageData.isCrit() || isRepelled() || !isAttackFinished) return;
    engine::Ref<Character> self(this);
    // Has to come before repelled: its condition asks whether the hit animation is over and would
    // be true at once if that animation were not yet playing. The speed of 0 makes the push a mere
    // pause on the spot.
    spineAnimation->playAnimHitting({});
    repelled([self] { return !self || self->isHitAnimationOver(); }, 0, [self] {
        if (self) self->spineAnimation->playAnimIdle();
    });
}

void Character::applyDamageOverTime(float& lastTick, EffectType effect) {
    if (!isAlive || !isEffectActivating(effect)) return;
    if (gameTime() <= lastTick + kDotInterval) return;
    TimedEffect* timed = effectBehaviourPassive->getEffectSingle(effect);
    if (!timed) return;
    // The effect's percent serves as the base damage. It is dealt as a non-critical hit, so it
    // does not make the unit flinch.
    DamageInfo record = getDamageData(timed->percent(), false, nullptr);
    record.setIsPassiveDamage(true);
    auto* applier = dynamic_cast<Character*>(timed->effectExtraValueObject().get());
    // The damage is credited to the unit that applied the effect only if that is an opponent;
    // otherwise it has no source.
    takeDamage(isOpponent(applier) ? applier : nullptr, record, effect);
    lastTick = gameTime();
}

// Tornado and knockback move the unit instead of being stored as effects, and ignore value. They
// also read effectDuration in their own way: tornado as the seconds in the air, knockback as the
// speed of the push.
void Character::applyEffectNoStack(EffectType effectSource, float value, float effectDuration, Character* character) {
    if (!isAlive) return;
    if (effectSource == EffectType::Tornado) {
        engine::Ref<Character> self(this);
        tornado(effectDuration, kTornadoHeight, [self] { if (self) self->onTornadoComplete(); });
        return;
    }
    if (effectSource == EffectType::Knockback) {
        knockback(effectDuration);
        return;
    }
    if (character) {
        effectBehaviourPassive->initEffectData(effectSource).setExtraValue(engine::Ref<engine::Object>(character));
        // The elements stretch or shorten the effect: 2 s with a bonus of 0.25 becomes 2 * 1.25 =
        // 2.5 s.
        effectDuration *= 1 + HeroHelper::getElementalBuffDuration(elemental, character->elemental);
    }
    effectBehaviourPassive->applyEffect(effectSource, EffectStat{StackType::NoStackLonger, value, effectDuration, 0});
    if (DamageNumberDirector* numbers = DamageNumberDirector::instance()) numbers->showEffect(this, effectSource);
    if (effectBehaviourContainer) {
        const float s = effectMarkerScale();
        effectBehaviourContainer->setLocalScale({s, s, s});
    }
}

// Sizes go by id, on the enemy side only: 100 and below keep 1, 101 to 1000 get the elite scale,
// and 1001 and above the boss scale.
float Character::effectMarkerScale() const {
    if (!isEnemySide() || !characterAsset) return 1.0f;
    if (characterAsset->id > 1000) return kBossScale;
    if (characterAsset->id > 100) return kEliteScale;
    return 1.0f;
}

void Character::onEffectActivationChanged(EffectType effect, EffectActivationAction /*action*/) {
    // The action is ignored because each update works its value out afresh, which serves for an
    // effect's start and its end alike.
    switch (effect) {
        case EffectType::Stun:
        case EffectType::Frozen:
        case EffectType::Paralyze: updateMovementSpeed(); break;
        case EffectType::AtkBuff: updateAttackPower(); break;
        case EffectType::AtkSpeedBuff: updateAttackSpeed(); break;
        default: break;
    }
}

// ---- Displacement ----

void Character::stopDisplacement() {
    // The stopped routine's completion callback does not run. The repelling flag stays as it was,
    // so the caller has to start a new displacement, which sets it, or clear it as die does.
    if (tornadoRoutine) stopRoutine(tornadoRoutine);
    if (repelledRoutine) stopRoutine(repelledRoutine);
    tornadoRoutine = {};
    repelledRoutine = {};
    if (lifted_) {
        // A lift cut short sets the unit down where it rose from.
        liftTween_.kill();
        // Only the height is put back; the unit keeps its sideways position.
        engine::Vector3 p = transform()->localPosition();
        p.y = liftRestY_;
        transform()->setLocalPosition(p);
        lifted_ = false;
    }
}

void Character::repelled(RcCallback<bool> condition, float moveSpeed, Callback onComplete) {
    // Ends a running push or lift first, so two routines do not move the unit at the same time.
    stopDisplacement();
    repelledRoutine = startRoutine(coroutineRepelled(std::move(condition), moveSpeed, std::move(onComplete)));
}

engine::Routine Character::coroutineRepelled(RcCallback<bool> condition, float moveSpeed, Callback onComplete) {
    isMoving = true;
    repelling = true;
    // The push goes against the facing: a unit that faces right moves left. One without a figure
    // moves right.
    const bool facesRight = spineAnimation && spineAnimation->currentFaceDirection() == FaceDirection::Right;
    const engine::Vector3 direction = facesRight ? engine::Vector3::left() : engine::Vector3::right();
    float elapsed = 0;
    // Tested before the first step, so a missing condition or one already met ends the push
    // without moving. Each step is speed times run-clock time: 4 units per second over 0.02 s
    // gives 0.08.
    while (condition && !condition()) {
        transform()->setPosition(transform()->position() + direction * (moveSpeed * gameDeltaTime()));
        elapsed += gameDeltaTime();
        // Keeps an animation that never reports its end from holding the unit for good. The
        // completion callback still runs after this.
        if (elapsed >= kRepelLimit) {
            engine::Debug::log("A unit's push-back ended by its time limit");
            break;
        }
        co_await runFrame();
    }
    // Cleared before the callback, so that it finds the unit free to act.
    repelling = false;
    isMoving = false;
    if (onComplete) onComplete();
}

void Character::knockback(float knockSpeed) {
    // Bosses, dead units and units in the middle of a skill animation are not pushed.
    if (!spineAnimation || !isAlive || isBoss() || spineAnimation->isAnimatingSkill()) return;
    engine::Ref<Character> self(this);
    spineAnimation->playAnimKnockBack({});
    repelled([self] { return !self || self->isKnockbackAnimationOver(); }, knockSpeed, [self] {
        // The push may have broken off an attack, whose end callback would then be missing; this
        // marks the attack as finished and returns the unit to idle.
        if (self) self->onCompleteAttack();
    });
}

void Character::tornado(float liftDuration, float height, Callback onComplete) {
    if (!spineAnimation || isBoss()) return;
    // Has to come before the new routine reads the rest height: a unit caught in mid-lift is set
    // down first, or its raised position would be taken for the ground.
    stopDisplacement();
    tornadoRoutine = startRoutine(coroutineTornadoSS(liftDuration, height, std::move(onComplete)));
}

engine::Routine Character::coroutineTornadoSS(float liftDuration, float height, Callback onComplete) {
    repelling = true;
    spineAnimation->playAnimTornado();
    // The flag and the rest height are stored before the unit rises, so stopDisplacement can set
    // it down at any point of the lift.
    lifted_ = true;
    liftRestY_ = transform()->localPosition().y;
    liftTween_ = engine::Tweens::doLocalMoveY(transform(), height, kTornadoTween)
                     .setEase(engine::Ease::OutQuad)
                     .setLink(gameObject());
    co_await liftTween_;
    spineAnimation->playAnimTornado();
    // The hold counts run-clock time, so it stands still while the run is paused.
    float elapsed = 0;
    // liftDuration covers the hold alone; the rise and the fall add kTornadoTween each.
    while (elapsed < liftDuration) {
        co_await runFrame();
        elapsed += gameDeltaTime();
    }
    liftTween_ = engine::Tweens::doLocalMoveY(transform(), liftRestY_, kTornadoTween)
                     .setEase(engine::Ease::OutBounce)
                     .setLink(gameObject());
    co_await liftTween_;
    lifted_ = false;
    repelling = false;
    if (onComplete) onComplete();
}

// ---- Death ----

void Character::setIsAlive(bool alive) {
    // Set before the effects are cleared: if the end of a freeze then calls onCompleteAttack, it
    // finds the unit dead and does not start the idle animation.
    isAlive = alive;
    if (alive) return;
    if (effectBehaviourPassive) effectBehaviourPassive->resetAllSkillEffects();
    // A freeze may have left the animation speed at 0, at which the death animation would not run.
    if (spineAnimation) spineAnimation->setTimeScale(GameHelper::timeScale());
}

void Character::die(Callback callback) {
    // Sets a lifted unit down before everything else stops. The routines end before the death
    // animation starts, so the battle loop cannot put an attack over it.
    stopDisplacement();
    stopAllRoutines();
    battleRoutine = {};
    repelling = false;
    isMoving = false;
    setIsAlive(false);
    if (centerPoint) centerPoint->gameObject()->setActive(false);
    if (progressBar) progressBar->gameObject()->setActive(false);
    if (spineAnimation) {
        // The callback is handed to the death animation; without a figure it runs at once, so the
        // caller hears of the death either way.
        spineAnimation->playAnimDie(std::move(callback));
    } else if (callback) {
        callback();
    }
}

}  // namespace game
