/*
 * Gathers charges and spends them in volleys. While the component is enabled, the run calls
 * onFrame, which leads to attack; that adds charges and starts coroutineAttack when none is
 * running. The routine then sends projectile after projectile through fireProjectile, which counts
 * the shots at the current enemy and pulls an object from the pool. Frame code and routine share
 * attackCountStack_, isAttacking_ and the attackInfos_ slots. The stats they read are built by
 * updateStats, which setData and setLevel call.
 */
#include "src/battle/projectiles/SpellDirector.h"

#include "engine/core/GameObject.h"
#include "src/battle/enemies/Enemy.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/ui/audio/SoundManager.h"

namespace game {

Enemy* SpellDirector::currentEnemy() const { return currentEnemy_.get(); }

float SpellDirector::now() const { return GameHelper::time(); }

// The player is stored before updateStats, because the stat hooks of a concrete spell may read
// player(). The level argument is not taken over here; setLevel changes the level.
void SpellDirector::setData(Player* player, int /*level*/) {
    player_ = player;
    updateStats();
}

void SpellDirector::setLevel(int level) {
    spellLevel_ = level;
    updateStats();
}

void SpellDirector::upgradeLevel() { setLevel(spellLevel_ + 1); }

// Rebuilds the stats from the hooks. Each builder is reset first, so running this again after a
// level or buff change does not add the same buff twice.
void SpellDirector::updateStats() {
    critRate_ = getCritRateValue();
    critDamage_ = getCritDamageValue();
    statBaseDamage.reset();
    statAttackSpeed.reset().updateBuff(getAttackSpeedBuff());
    statDuration.reset().updateBuff(getDurationBuff());
    statProjectileSpeed.reset().updateBuff(getProjectileSpeedBuff());
    statProjectileCount.reset().updateBaseValue(getProjectileCountBase()).updateBuff(getProjectileCountBuff());
    statRange.reset().updateBuff(getRangeBuff());
    statAttackRange.reset().updateBuff(getAttackRangeBuff());
    attackRange_ = statAttackRange.valueInt();
    if (attackRangeScale) {
        const float s = static_cast<float>(attackRange_);
        attackRangeScale->setLocalScale({s, s, s});
    }
    startPenetration.reset().updateBuff(getPenetrationBuff());
    penetration_ = startPenetration.valueInt();
    projectileInterval.reset().updateBuff(getProjectileIntervalBuff());
}

void SpellDirector::onEnable() {
    if (GcQuorl* quorl = partner<GcQuorl>("SpellDirector")) {
        engine::Ref<SpellDirector> self(this);
        frameRun_ = quorl;
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
    }
}

void SpellDirector::onDisable() {
    // At a scene's end the run may go first, and its listeners with it.
    if (GcQuorl* quorl = frameRun_.get()) quorl->onGameFrame().remove(frameListener_);
    frameRun_ = nullptr;
    frameListener_ = 0;
    // The volley routine dies with the component; left set, the flag would keep the weapon from ever
    // firing again.
    isAttacking_ = false;
}

void SpellDirector::attack() {
    const float t = now();
    // At a full stack the timer restarts without adding a charge, so the waiting time is not saved
    // up. A frame adds at most one charge, however long it was.
    if (t > nextAttackTime_) {
        if (attackCountStack_ < MAX_STACK) ++attackCountStack_;
        nextAttackTime_ = t + statAttackSpeed.inverseValue();
    }
    if (attackCountStack_ > 0 && hasEnemyInRange() && !isAttacking_) {
        // Set before the routine starts, since the routine's first wait is for this flag; it also
        // keeps a second routine from starting beside the first.
        isAttacking_ = true;
        AttackInfo& info = nextAttackInfo();
        startRoutine(coroutineAttack(this, static_cast<int>(&info - attackInfos_.data())));
        lastVolleyTime_ = t;
        countAttack();
    }
    // The share of the charge time still to go: with 0.5 s between charges, 0.1 s after one it is
    // 0.4 / 0.5 = 0.8.
    cookingPercent_ = (nextAttackTime_ - t) / statAttackSpeed.inverseValue();
}

SpellDirector::AttackInfo& SpellDirector::nextAttackInfo() {
    AttackInfo& info = attackInfos_[static_cast<std::size_t>(nextAttackInfoIndex_)];
    info.reset();
    nextAttackInfoIndex_ = (nextAttackInfoIndex_ + 1) % static_cast<int>(attackInfos_.size());
    return info;
}

// One routine can fire several volleys: it goes on until the stack is empty, so charges gained
// meanwhile need no new start. countAttack therefore counts routines, not volleys.
engine::Routine SpellDirector::coroutineAttack(SpellDirector* self, int slot) {
    AttackInfo& info = self->attackInfos_[static_cast<std::size_t>(slot)];
    co_await engine::until([self] { return self->isAttacking_; });
    self->lastVolleyTime_ = kLowest;
    while (true) {
        if (self->attackCountStack_ < 1) {
            self->isAttacking_ = false;
            co_return;
        }
        co_await engine::until([self] { return self->now() > self->lastVolleyTime_ + kVolleyGap; });
        while (info.nextProjectileIndex < self->statProjectileCount.valueInt()) {
            // An empty range in the middle of a volley only holds it; the next projectile waits
            // for an enemy. The first one has no interval to wait for, as reset put
            // lastProjectileTime at kLowest.
            co_await engine::until([self, &info] {
                return self->now() > info.lastProjectileTime + self->projectileInterval.value() && self->hasEnemyInRange();
            });
            self->fireProjectile(info.nextProjectileIndex);
            self->playReleaseSound();
            info.lastProjectileTime = self->now();
            // The index moves on even when fireProjectile found no target, so the volley still
            // comes to its end.
            ++info.nextProjectileIndex;
        }
        info.reset();
        self->lastVolleyTime_ = self->now();
        --self->attackCountStack_;
    }
}

void SpellDirector::fireProjectile(int index) {
    // A zero position stands for no target, which is what getTargetPosition returns without an
    // enemy. A target within 0.00001 of the world origin is passed over as well.
    if (getTargetPosition(index).sqrMagnitude() < 1e-10f) return;
    trackEnemy(currentEnemy_.get());
    spawnProjectile(index);
}

engine::GameObject* SpellDirector::spawnProjectile(int index) {
    return projectileModelPooler ? projectileModelPooler->pullObjectNSetPosition(getSpawnPosition(index), true) : nullptr;
}

// Counts the shots in a row at one enemy: three at one and then one at another give 1, 2, 3, 1. A
// dead or missing enemy clears both the target and the count.
void SpellDirector::trackEnemy(Enemy* enemy) {
    if (enemy != currentEnemy_.get()) {
        currentEnemy_ = enemy;
        attackCountEnemy_ = 0;
    }
    if (currentEnemy_ && currentEnemy_->isAlive) {
        ++attackCountEnemy_;
    } else {
        currentEnemy_ = {};
        attackCountEnemy_ = 0;
    }
}

engine::Vector3 SpellDirector::getTargetPosition(int /*index*/) {
    const Enemy* enemy = currentEnemy_.get();
    if (!enemy) return {};
    return enemy->centerPoint ? enemy->centerPoint->position() : enemy->transform()->position();
}

std::optional<DamageInfo> SpellDirector::getDamageData(Enemy* /*enemy*/, bool /*isCritHit*/) { return std::nullopt; }

engine::GameObject* SpellDirector::getExplosionFromPooler(engine::Vector3 position) {
    return explosionPooler ? explosionPooler->pullObjectNSetPosition(position, true) : nullptr;
}

void SpellDirector::returnExplosionToPooler(engine::GameObject* explosion) {
    if (explosionPooler && explosion) explosionPooler->pushObject(explosion);
}

void SpellDirector::returnProjectileToPooler(engine::GameObject* projectile) {
    if (projectileModelPooler && projectile) projectileModelPooler->pushObject(projectile);
}

void SpellDirector::playReleaseSound() {
    // After a sound at 1.00 s, a projectile at 1.05 s is silent and one at 1.12 s is heard. A
    // silent call leaves the stored time alone, so rapid fire cannot put off the next sound for
    // good.
    if (now() - lastReleaseSoundTime_ < kSoundGap) return;
    lastReleaseSoundTime_ = now();
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundProjectileRelease);
}

void SpellDirector::playLandingSound() {
    if (now() - lastLandingSoundTime_ < kSoundGap) return;
    lastLandingSoundTime_ = now();
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundLanding);
}

// Takes the whole game object, not just this component.
void SpellDirector::destroy() { engine::Object::destroy(gameObject()); }

}  // namespace game
