#pragma once
// The abstract base of every battle unit: its stats, one-time set-up, the battle loop (wait, walk, attack
// or cast), the dispatch of its figure's named events, the per-frame upkeep on the run clock, and how it
// deals and takes damage, receives status effects, is pushed or lifted, and dies.
//
// Everything runs on the run clock (GcQuorl): the upkeep is a step of onGameFrame, the loop's waits read
// gameTime, the push-back and the lift wait through waitWhileBusy, and the figure is held at time scale 0
// while the run is paused, so no routine, effect or animation event moves during a pause.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "src/battle/units/ColliderTrigger2DListener.h"
#include "src/battle/units/DamageInfo.h"
#include "src/battle/units/EffectActivationAction.h"
#include "src/battle/units/EffectBehaviourPassive.h"
#include "src/battle/units/CharacterSpineModel.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/ProgressBarContainer.h"
#include "src/core/events/EffectType.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/RcCallback.h"
#include "src/data/design/UnitAssets.h"

namespace game {

class CharacterProjectileModel;
class Player;

class Character : public engine::Behaviour, public IEventListener<OnGameplayPauseEvent> {
public:
    using Callback = std::function<void()>;

    static constexpr float kWalkSpeed = 4.0f;
    static constexpr float kHitFlashSeconds = 0.2f;
    static constexpr float kDotInterval = 1.0f;
    static constexpr float kRepelLimit = 3.0f;
    static constexpr float kTornadoHeight = 4.0f;
    static constexpr float kTornadoTween = 0.1f;
    static constexpr float kBossScale = 3.0f;
    static constexpr float kEliteScale = 1.8f;

    // Set by the template builder.
    engine::Transform* scaler = nullptr;
    engine::Transform* centerPoint = nullptr;
    engine::Transform* effectBehaviourContainer = nullptr;
    engine::Transform* spawnPoint = nullptr;
    CharacterSpineModel* spineAnimation = nullptr;
    ProgressBarContainer* progressBar = nullptr;
    ColliderTrigger2DListener* attackRangeCollider = nullptr;
    // How broad the figure stands, for the spacing of its side's points; and how broad it is drawn, for the
    // spacing of the figures alone.
    float figureBreadth = 0.5f;
    float drawnBreadth = 0.5f;
    // Draws the figure, its bars and its markers this far above the unit's point; the point, the unit's areas
    // and where shots aim stay, so the fight does not see it.
    void setFigureLift(float lift);
    float figureLift() const { return figureLift_; }
    // At its target, within its range: not walking, not pushed back on its way.
    bool standing() const { return !isMoving && isTargetReached; }
    bool posSkillCenter = false;
    bool skillOnHit = false;
    bool activeEffect = false;
    EffectType effectPassive = EffectType::None;

    // Stats and state, read by anyone, written by the unit and its classes.
    float attackPower = 0;
    float maxHp = 0;
    float hp = 0;
    float defense = 0;
    float attackRange = 0;
    float attackSpeed = 0;
    float critDamage = 0;
    float critRate = 0;
    float lifeSteal = 0;
    int penetration = 0;
    float duration = 0;
    float interval = 0;
    float trueDamage = 0;
    bool isCritHit = false;
    int hitCount = 0;
    float atkInterval = 0;
    float speed = 0;
    Elemental elemental = Elemental::None;
    const IdAsset* characterAsset = nullptr;
    Player* player = nullptr;
    float damageBuffSkill = 0;
    float damageBuffElemental = 0;
    EffectBehaviourPassive* effectBehaviourPassive = nullptr;
    bool isAlive = false;

    float attackCooldown() const { return 1 / attackSpeed; }
    float skillTimePercent() const { return skillTimer / skillCooldown; }
    float gameTime() const;
    float gameDeltaTime() const;

    // Stat refresh, in the fixed order of the unit classes' set-up.
    void updateAllStat();
    void updateSkillTime();
    void updateUiHpBar(float percent);

    bool isEffectActivating(EffectType effect) const;
    bool isFreezing() const;
    bool isBadEffect() const;
    bool isHitAnimationOver() const;
    bool isKnockbackAnimationOver() const;

    // Outgoing record of one hit: base dmg, this unit's element and crit and skill factors, the elemental
    // factor against target (0 without one).
    virtual DamageInfo getDamageData(float dmg, bool isCritHit, Character* target);
    // The base reaction to an accepted hit: the tint, and the stagger of a critical hit.
    virtual void takeDamage(Character* character, DamageInfo damageData, EffectType effectSource);
    virtual void applyDamageOverTime(float& lastTick, EffectType effect);
    virtual void applyEffectNoStack(EffectType effectSource, float value, float duration, Character* character);
    virtual void onEffectActivationChanged(EffectType effect, EffectActivationAction action);
    virtual void repelled(RcCallback<bool> condition, float moveSpeed, Callback onComplete);
    virtual void knockback(float speed);
    virtual void tornado(float duration, float height, Callback onComplete);
    virtual void setIsAlive(bool isAlive);
    virtual void die(Callback callback);
    virtual void setHitting(bool isHitting) = 0;

    // Set-up chain, run by the unit classes' setData in this order.
    virtual void initCharacter();
    virtual void resetForBattle();
    virtual void updateMovementSpeed();
    virtual void beginBattle();

    virtual void useSkill(Callback onComplete);
    virtual void attackNormal(Callback onComplete);
    virtual void onCompleteAttack();
    virtual void onCompleteSkill() { onCompleteAttack(); }
    virtual void onSpineEvent(engine::TrackEntry* entry, const engine::EventData& event);
    virtual void onTriggerSpineEventSkill();
    // A skill missile or a skill blast from the projectile pool, its lifetime set and its playback started;
    // null once the other side has no living unit (or without a pool or template).
    CharacterProjectileModel* getProjectileExplosion(int skillIndex, float lifeTime, engine::Vector3 initPos,
                                                     engine::Vector3 targetPos);
    CharacterProjectileModel* getExplosion(int skillIndex, float lifeTime, engine::Vector3 targetPos);
    virtual void onSkillImpactEvent() {}
    virtual void onAttackHitEvent() = 0;
    virtual engine::Vector3 getSkillTargetPosition() const;
    // Value valueIndex of skill skillIndex of the unit's design asset; 0 for a unit with no skills.
    virtual float getValueSkill(int valueIndex, int skillIndex) const;
    virtual bool isEnemySide() const = 0;
    bool isOpponent(const Character* other) const { return other && other->isEnemySide() != isEnemySide(); }

    // The figure's eight event names: two normal hits, two skill launches, four skill impacts.
    static std::array<std::string, 8> eventNames();

    void OnEvent(OnGameplayPauseEvent e) override;
    void onEnable() override;
    void onDisable() override;

protected:
    virtual void updateLifeSteal() = 0;
    virtual void updateDefense() = 0;
    virtual bool isRepelled() const = 0;
    virtual void initEffectBehaviour();
    virtual void onAttackRangeEnter(engine::Collider2D* collider) = 0;
    virtual void onAttackRangeExit(engine::Collider2D* collider) = 0;
    virtual void updateMaxHp() = 0;
    virtual void updateAttackPower() = 0;
    virtual void updateCritRate() = 0;
    virtual bool canAttack() const = 0;
    virtual bool hasOpponent() const = 0;
    virtual void nextSkill() {}
    virtual void updateInterval() = 0;
    virtual void updateTrueDamage() = 0;
    virtual float getSkillLifetime(int skillIndex) const = 0;
    virtual void updateDamageBuffSkill() {}
    virtual void updateAttackSpeed() = 0;
    virtual void updatePenetration() = 0;
    virtual engine::Routine coroutineBattle();
    virtual void updateDuration() = 0;
    virtual engine::Routine coroutineMoveToTarget() = 0;
    virtual void onInitCharacter() {}
    virtual void updateAttackRange() = 0;
    virtual void onFrame();
    virtual void updateCritDamage() = 0;
    virtual engine::Routine coroutineAttack();
    virtual void updateCooldown() = 0;

    // The target search and walk of both sides, each over its own list of opponents in attack range.
    template <class Opponent>
    static void enterRange(std::vector<engine::Ref<Opponent>>& inRange, Opponent* unit) {
        if (!unit || !unit->isAlive) return;
        for (const auto& u : inRange)
            if (u.get() == unit) return;
        inRange.emplace_back(unit);
    }
    template <class Opponent>
    static void leaveRange(std::vector<engine::Ref<Opponent>>& inRange, Opponent* unit) {
        if (!unit) return;
        std::erase_if(inRange, [unit](const engine::Ref<Opponent>& u) { return u.get() == unit; });
    }
    // The right-most in range once the gone are dropped; equal places keep their order of entry.
    template <class Opponent, class Gone>
    static Opponent* rightMostInRange(std::vector<engine::Ref<Opponent>>& inRange, Gone gone) {
        std::erase_if(inRange, gone);
        if (inRange.empty()) return nullptr;
        std::stable_sort(inRange.begin(), inRange.end(), [](const auto& a, const auto& b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return inRange.back().get();
    }
    // Targets nearest(); with no one in range, walks toward farthest() at speed / slowdown until someone comes
    // in range or the walk is cut. target and inRange are the unit's own members: they outlive the routine.
    template <class Opponent, class Nearest, class Farthest>
    engine::Routine moveToTarget(engine::Ref<Opponent>* target, const std::vector<engine::Ref<Opponent>>* inRange,
                                 Nearest nearest, Farthest farthest, float slowdown);

    void updateHitFlash();
    // Marker scale by the unit's class: boss 3, elite 1.8, others 1.
    virtual float effectMarkerScale() const;
    bool isBoss() const { return characterAsset && characterAsset->id > 1000; }

    engine::RoutineHandle repelledRoutine;
    engine::RoutineHandle tornadoRoutine;
    engine::RoutineHandle battleRoutine;
    int currentSkillIndex = -1;
    int nextSkillIndex = 0;
    float skillCooldown = 0;
    float skillTimer = 0;
    float nextAttackTime = 0;
    float lastPoisonTick = 0;
    float lastBleedTick = 0;
    float lastBurnTick = 0;
    float lastHitTime = 0;
    bool hasSkill = false;
    bool repelling = false;
    bool hitFlashActive = false;
    bool isMoving = false;
    bool isTargetReached = false;
    bool isAttackFinished = true;
    bool isInitialized = false;

private:
    engine::Routine coroutineRepelled(RcCallback<bool> condition, float moveSpeed, Callback onComplete);
    engine::Routine coroutineTornadoSS(float duration, float height, Callback onComplete);
    void stopDisplacement();
    void onTornadoComplete() { onCompleteAttack(); }

    // Built once: the battle loop awaits them on every pass.
    engine::WaitAwaiter waitReadyToAct{engine::Wait{engine::WaitKind::Until, 0, nullptr}};
    engine::WaitAwaiter waitWhileRepelled{engine::Wait{engine::WaitKind::While, 0, nullptr}};
    engine::ListenerId frameListener_ = 0;
    // The run listened to, which may no longer be the newest one when this lets go.
    engine::Ref<GcQuorl> frameRun_;
    std::array<std::string, 8> eventNames_;
    // The lift's rest height and tween, so a push-back that stops the lift can set the unit down.
    bool lifted_ = false;
    float liftRestY_ = 0;
    engine::Tween liftTween_;
    float figureLift_ = 0;
};

template <class Opponent, class Nearest, class Farthest>
engine::Routine Character::moveToTarget(engine::Ref<Opponent>* target, const std::vector<engine::Ref<Opponent>>* inRange,
                                        Nearest nearest, Farthest farthest, float slowdown) {
    *target = nearest();
    if (hasSkill && skillTimer > skillCooldown) {
        isTargetReached = true;
        co_return;
    }
    if (*target) {
        if (spineAnimation) spineAnimation->playAnimIdle();
        isTargetReached = true;
        co_return;
    }
    *target = farthest();
    if (!*target) co_return;
    const bool right = (*target)->transform()->position().x > transform()->position().x;
    const engine::Vector3 direction = right ? engine::Vector3::right() : engine::Vector3::left();
    if (spineAnimation) {
        if (right) spineAnimation->faceRight();
        else spineAnimation->faceLeft();
        spineAnimation->playAnimMove();
    }
    isMoving = true;
    GcQuorl* run = partner<GcQuorl>("Character");
    while (isAlive && inRange->empty() && *target && !isRepelled() && run) {
        co_await run->waitWhileBusy();
        transform()->setPosition(transform()->position() + direction * (speed / slowdown * gameDeltaTime()));
    }
    isMoving = false;
    if (spineAnimation) spineAnimation->playAnimIdle();
    *target = nearest();
    isTargetReached = true;
}

}  // namespace game
