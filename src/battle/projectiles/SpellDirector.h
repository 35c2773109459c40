/*
 * Fixes how a spell weapon charges and fires, and leaves the particulars to virtual hooks. The
 * buff and crit hooks return 0 here; updateStats feeds them into the stat builders, and the firing
 * code reads the builders, so a changed hook value has no effect until updateStats runs again. A
 * concrete class has to choose the target and keep listEnemyInAttackRange up to date, or override
 * hasEnemyInRange. The projectile and explosion poolers may be null: pulls then give null and
 * returns do nothing.
 */
#pragma once
// The base of an auto-cast spell weapon: it stores up to five charges on the run clock, one every
// 1 / attack speed seconds, and spends each on a volley of projectiles while enemies are in its range,
// volleys at least 0.2 s apart. A concrete spell gives the stat hooks, the target and spawn points, the
// damage and the enemies in range. Nothing in the game makes one yet.
#include <array>
#include <optional>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/battle/units/DamageInfo.h"
#include "src/battle/units/StatBuilder.h"
#include "src/battle/units/StatBuilderLong.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class GcQuorl;

class Enemy;
class Player;

class SpellDirector : public engine::Behaviour {
public:
    static constexpr int MAX_STACK = 5;
    static constexpr float kVolleyGap = 0.2f;
    static constexpr float kSoundGap = 0.11f;
    // Stands for "not yet": with a gap or an interval added it is still far below the clock time,
    // so the first check against it passes at once.
    static constexpr float kLowest = std::numeric_limits<float>::lowest();

    // The progress of one volley. The routine keeps a reference to its slot across its waits.
    struct AttackInfo {
        float lastProjectileTime = kLowest;
        int nextProjectileIndex = 0;
        void reset() {
            lastProjectileTime = kLowest;
            nextProjectileIndex = 0;
        }
    };

    // Set by the template builder.
    ObjectPooler* projectileModelPooler = nullptr;
    ObjectPooler* projectilePooler = nullptr;
    ObjectPooler* explosionPooler = nullptr;
    engine::Transform* attackRangeScale = nullptr;
    engine::GameObject* attackRangePreview = nullptr;
    bool explodeOnProjectileHit = false;
    SoundBuilder soundProjectileRelease;
    SoundBuilder soundLanding;

    virtual void setData(Player* player, int level);
    virtual void setLevel(int level);
    void upgradeLevel();
    void updateStats();
    engine::GameObject* getExplosionFromPooler(engine::Vector3 position);
    void returnExplosionToPooler(engine::GameObject* explosion);
    void returnProjectileToPooler(engine::GameObject* projectile);
    void playLandingSound();
    virtual void destroy();

    // The rate is a fraction: 0.25 is shown as 25.
    float criteRateDisPlay() const { return critRate_ * 100; }
    // The cast cuts off the fraction: 1.255 is shown as 125.
    int criteDamageDisPlay() const { return static_cast<int>(critDamage_ * 100); }
    float statCooldown() const { return statAttackSpeed.inverseValue(); }

    StatBuilder statAttackSpeed, statDuration, statProjectileSpeed, statProjectileCount, statRange, statAttackRange,
        projectileInterval, startPenetration;
    StatBuilderLong statBaseDamage;
    // The base hasEnemyInRange looks only at whether this list is empty, so an entry left behind
    // for an enemy that is gone keeps the weapon firing.
    std::vector<engine::Ref<Enemy>> listEnemyInAttackRange;

    const SpellAsset* spellAsset = nullptr;
    const SpellUpgradeAsset* currentUpgradeAsset = nullptr;
    int spellLevel() const { return spellLevel_; }
    Player* player() const { return player_; }
    int attackRange() const { return attackRange_; }
    int penetration() const { return penetration_; }
    float critRate() const { return critRate_; }
    float critDamage() const { return critDamage_; }
    int attackCountStack() const { return attackCountStack_; }
    float cookingPercent() const { return cookingPercent_; }
    int attackCount() const { return attackCount_; }
    Enemy* currentEnemy() const;
    int attackCountEnemy() const { return attackCountEnemy_; }
    bool isAttacking() const { return isAttacking_; }
    float lastTime = kLowest;
    bool checkEnemyisAlive = false;

    void onEnable() override;
    void onDisable() override;

protected:
    // Runs once per run frame. An override that leaves out attack() stops both the charging and
    // the start of new volleys.
    virtual void onFrame() { attack(); }
    virtual void fireProjectile(int index);
    virtual float getCritRateValue() { return 0; }
    virtual float getRangeBuff() { return 0; }
    virtual engine::Vector3 getTargetPosition(int index);
    virtual float getAttackRangeBuff() { return 0; }
    // A volley goes on while its index is below the projectile count, so a count of 0 uses up a
    // charge and fires nothing.
    virtual float getProjectileCountBase() { return 0; }
    virtual void attack();
    virtual engine::GameObject* spawnProjectile(int index);
    virtual float getPenetrationBuff() { return 0; }
    virtual float getDurationBuff() { return 0; }
    virtual void countAttack() { ++attackCount_; }
    virtual std::optional<DamageInfo> getDamageData(Enemy* enemy, bool isCritHit);
    virtual engine::Vector3 getSpawnPosition(int /*index*/) { return {}; }
    virtual float getDropRateExpOrb() { return 0; }
    virtual float getProjectileIntervalBuff() { return 0; }
    virtual bool hasEnemyInRange() { return !listEnemyInAttackRange.empty(); }
    virtual float getProjectileCountBuff() { return 0; }
    virtual float getProjectileSpeedBuff() { return 0; }
    virtual float getAttackSpeedBuff() { return 0; }
    virtual void trackEnemy(Enemy* enemy);
    virtual float getCritDamageValue() { return 0; }
    virtual int addProjectileCount(int count) { return count; }
    virtual float getDropRateBean() { return 0; }
    virtual void playReleaseSound();

private:
    static engine::Routine coroutineAttack(SpellDirector* self, int slot);
    AttackInfo& nextAttackInfo();
    float now() const;

    int spellLevel_ = 1;
    Player* player_ = nullptr;
    int attackRange_ = 0;
    int penetration_ = 0;
    float critRate_ = 0;
    float critDamage_ = 0;
    // Starting at kLowest gives the weapon its first charge on its first frame.
    float nextAttackTime_ = kLowest;
    int attackCountStack_ = 0;
    float cookingPercent_ = 0;
    int attackCount_ = 0;
    engine::Ref<Enemy> currentEnemy_;
    int attackCountEnemy_ = 0;
    // True from the start of the routine until the stack is empty, including the time spent
    // waiting for enemies.
    bool isAttacking_ = false;
    float lastVolleyTime_ = kLowest;
    float lastReleaseSoundTime_ = kLowest;
    float lastLandingSoundTime_ = kLowest;
    // A fixed array, so the reference held by a routine stays valid. Slots are handed out in a
    // circle: 0, 1, 2, 0.
    std::array<AttackInfo, 3> attackInfos_{};
    int nextAttackInfoIndex_ = 0;
    engine::ListenerId frameListener_ = 0;
    // The run listened to, which may no longer be the newest one when this lets go.
    engine::Ref<GcQuorl> frameRun_;
};

}  // namespace game
