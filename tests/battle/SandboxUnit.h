/*
 * Builds fighters in code that run the game's own character battle flow on fixed numbers, so that
 * a test can predict their hits. A test makes the units, sets each one's opponent and base values,
 * then calls setData(), which turns those values into live stats and starts the battle. The walk
 * closes the distance and raises isTargetReached, without which canAttack() refuses; a hit then
 * goes from onAttackHitEvent() into the opponent's takeDamage(), and the counters record it. A
 * GcQuorl instance has to exist before a unit walks, because the walk waits on it after each move.
 */
#pragma once
// A battle unit for tests: fixed stats, one opponent, a straight walk into range, the unit classes' damage
// intake (guard, health, death), and counters of what it did.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/units/Character.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/ProgressBarContainer.h"

namespace battletest {

// Event names are taken from Character::eventNames(), so the animations raise the same names the
// character class declares. Both events sit halfway through their animation: 0.25 of 0.5 s for the
// attack, 0.3 of 0.6 s for the skill.
inline std::shared_ptr<const engine::SkeletonData> sandboxSkeleton() {
    const auto names = game::Character::eventNames();
    using engine::AnimationData;
    return std::make_shared<engine::SkeletonData>(
        "sandbox", std::vector<std::string>{},
        std::vector<AnimationData>{
            {"idle", 1.0f, {}},
            {"move", 0.5f, {}},
            {"attack", 0.5f, {{names[0], 0.25f}}},
            {"hit", 0.3f, {}},
            {"die", 0.5f, {}},
            {"knockback", 0.3f, {}},
            {"tornado", 0.5f, {}},
            {"skill", 0.6f, {{names[2], 0.3f}}},
        });
}

class SandboxUnit : public game::Character {
public:
    // Test settings.
    bool enemySide = false;
    // Not owned. Null means no opponent: the walk ends at once, canAttack() is false and a hit
    // event does nothing. Otherwise it must point to an existing unit, since isAlive and the
    // position are read through it.
    SandboxUnit* opponent = nullptr;
    float baseAttack = 10;
    float baseHp = 100;
    float baseAttackSpeed = 1;
    float baseRange = 1.5f;
    float baseCritRate = 0;
    float baseCritDamage = 0.5f;
    game::IdAsset asset;
    float skillLifetime = 1;

    // What happened.
    int hitsDealt = 0;
    int deaths = 0;
    // Holds the full damage of each accepted hit, not the health lost: 50 damage on 30 hp is
    // recorded as 50.
    std::vector<std::int64_t> damageTaken;

    // The object stays inactive until the model, bars, anchors and asset are wired, so activation
    // finds them in place. The unit comes back without an opponent and not yet fighting; setData()
    // is a separate step.
    static SandboxUnit* make(const std::string& name, float x, bool enemy) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->setActive(false);
        go->transform()->setPosition({x, 0, 0});
        auto* fig = engine::GameObject::create(name + "Figure", go->transform());
        auto* skel = fig->addComponent<engine::SkeletonAnimation>();
        skel->setSkeletonData(sandboxSkeleton());
        auto* model = fig->addComponent<game::CharacterSpineModel>();
        model->skeletonAnimation = skel;
        model->flipXTransform = fig->transform();
        model->animIdle = {"idle", 1};
        model->animMove = {"move", 1};
        model->animAttack = {"attack", 1};
        model->animHitting = {"hit", 1};
        model->animDie = {"die", 1};
        model->animKnockback = {"knockback", 1};
        model->animTornado = {"tornado", 1};
        model->listAnimSkill = {{"skill", 1}};
        auto* center = engine::GameObject::create(name + "Center", go->transform());
        auto* container = engine::GameObject::create(name + "Effects", go->transform());
        auto* bars = engine::GameObject::create(name + "Bars", go->transform())->addComponent<game::ProgressBarContainer>();
        bars->hpBar = engine::GameObject::create(name + "Hp", bars->transform())->addComponent<game::ProgressBarNonCanvasSliced>();
        bars->cdBar = engine::GameObject::create(name + "Cd", bars->transform())->addComponent<game::ProgressBarNonCanvasSliced>();
        bars->hpBar->fill = bars->hpBar->gameObject()->addComponent<engine::SpriteRenderer>();
        bars->hpBar->fill->setSprite(engine::Sprite::white());
        bars->hpBar->fill->setDrawMode(engine::SpriteDrawMode::Sliced);
        bars->hpBar->setWidth(1);
        auto* unit = go->addComponent<SandboxUnit>();
        unit->progressBar = bars;
        unit->spineAnimation = model;
        unit->centerPoint = center->transform();
        unit->effectBehaviourContainer = container->transform();
        unit->enemySide = enemy;
        unit->characterAsset = &unit->asset;
        go->setActive(true);
        return unit;
    }

    // Call it after the base values are set, since they are copied into the live stats here. The
    // stats come first because hp is filled from maxHp, and the battle begins last, once health
    // and speed are in place.
    void setData() {
        updateAllStat();
        initCharacter();
        resetForBattle();
        hp = maxHp;
        updateMovementSpeed();
        beginBattle();
    }

    // Read access to the base's state for the checks.
    bool repellingNow() const { return repelling; }
    bool targetReached() const { return isTargetReached; }
    bool attackFinished() const { return isAttackFinished; }
    bool flashOn() const { return hitFlashActive; }
    bool battleLoopRunning() const { return battleRoutine.isRunning(); }
    void giveSkill(float cooldown) {
        hasSkill = true;
        skillCooldown = cooldown;
    }

    void setHitting(bool isHitting) override { spineAnimation->setHitting(isHitting); }
    bool isEnemySide() const override { return enemySide; }

    void attackNormal(Callback onComplete) override {
        Character::attackNormal(std::move(onComplete));
        // The cooldown counts from the start of the attack, not from its completion.
        nextAttackTime = gameTime() + attackCooldown();
    }
    // The opponent is checked again because it may be unset by the time the event arrives.
    // hitsDealt rises even when the target then ignores the hit, so it can exceed the target's
    // damageTaken entries.
    void onAttackHitEvent() override {
        if (!opponent) return;
        isCritHit = engine::Random::value() < critRate;
        ++hitsDealt;
        opponent->takeDamage(this, getDamageData(attackPower, isCritHit, opponent), game::EffectType::None);
    }
    // A dead or shielded unit returns before anything is recorded. Otherwise hp is clamped to
    // 0..maxHp, and a hit that brings it to 0 clears the effects, counts the death and returns, so
    // the flash and lastHitTime are set for survivors alone.
    void takeDamage(Character* character, game::DamageInfo damageData, game::EffectType effectSource) override {
        if (!isAlive || hp <= 0 || isEffectActivating(game::EffectType::Shield)) return;
        Character::takeDamage(character, damageData, effectSource);
        const std::int64_t dmg = damageData.damage();
        damageTaken.push_back(dmg);
        hp = std::fmax(0.0f, std::fmin(maxHp, hp - static_cast<float>(dmg)));
        updateUiHpBar(hp / maxHp);
        if (hp <= 0) {
            effectBehaviourPassive->resetAllSkillEffects();
            ++deaths;
            die({});
            return;
        }
        lastHitTime = gameTime();
        hitFlashActive = true;
    }

protected:
    void updateLifeSteal() override {}
    void updateDefense() override {}
    bool isRepelled() const override { return repelling; }
    void onAttackRangeEnter(engine::Collider2D*) override {}
    void onAttackRangeExit(engine::Collider2D*) override {}
    void updateMaxHp() override { maxHp = baseHp; }
    // An AtkBuff value is a fraction added to 1: base 10 with 0.5 gives 15. The buff counts from
    // the next stat update, not from the moment it starts.
    void updateAttackPower() override {
        attackPower = baseAttack * (1 + effectValue(game::EffectType::AtkBuff));
    }
    void updateCritRate() override { critRate = baseCritRate; }
    bool canAttack() const override { return isTargetReached && isAttackFinished && !repelling && hasOpponent(); }
    bool hasOpponent() const override { return opponent && opponent->isAlive; }
    void updateInterval() override {}
    void updateTrueDamage() override {}
    float getSkillLifetime(int) const override { return skillLifetime; }
    void updateAttackSpeed() override { attackSpeed = baseAttackSpeed; }
    void updatePenetration() override {}
    void updateDuration() override {}
    void updateAttackRange() override { attackRange = baseRange; }
    void updateCritDamage() override { critDamage = baseCritDamage; }
    void updateCooldown() override {}
    void nextSkill() override {
        currentSkillIndex = 0;
        nextSkillIndex = 0;
    }

    // Distance and direction are taken afresh on each pass, so a moving opponent is followed and a
    // dead one ends the walk. isTargetReached is raised in that case too, which is why canAttack()
    // also asks hasOpponent().
    engine::Routine coroutineMoveToTarget() override {
        while (hasOpponent()) {
            const float dx = opponent->transform()->position().x - transform()->position().x;
            if (std::fabs(dx) <= attackRange) break;
            if (dx > 0) {
                spineAnimation->faceRight();
            } else {
                spineAnimation->faceLeft();
            }
            if (!isMoving) spineAnimation->playAnimMove();
            isMoving = true;
            // The step is capped at the distance left to the edge of the range, so the unit
            // doesn't overshoot: at dx 3 and range 1.5 it moves at most 1.5.
            const float step = std::fmin(std::fabs(dx) - attackRange, speed * gameDeltaTime());
            transform()->setPosition(transform()->position() + engine::Vector3{dx > 0 ? step : -step, 0, 0});
            co_await game::GcQuorl::instance()->waitWhileBusy();
        }
        if (isMoving) spineAnimation->playAnimIdle();
        isMoving = false;
        isTargetReached = true;
    }

private:
    // Without an effect container the value is 0, so stats can be computed before one exists.
    float effectValue(game::EffectType t) const {
        return effectBehaviourPassive ? effectBehaviourPassive->getEffectValue(t) : 0.0f;
    }
};

}  // namespace battletest
