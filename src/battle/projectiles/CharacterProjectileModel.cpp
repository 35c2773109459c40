/*
 * Moves a pooled projectile, deals damage to what it touches and hands it back to the pool.
 * setData prepares a shot; while the object is enabled, the run's frame action ages and moves it
 * through onFrame. A contact with the opposing side goes through onHitCharacter to a direct hit or
 * an explosion, and consumePenetration then decides whether it flies on. Spent lifetime and spent
 * penetration both end in returnToPool.
 */
#include "src/battle/projectiles/CharacterProjectileModel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Layers.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/battle/units/Character.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/CardAssets.h"

namespace game {

namespace {
// The chance of a held on-critical card, or a negative number when the player holds none.
float cardChance(MagicCardId id) {
    GcQuorl* run = partner<GcQuorl>("CharacterProjectileModel");
    Player* player = run ? run->player() : nullptr;
    const MagicCardBuffEntry* entry = player ? player->getHeldCard(player->getMagicCard(id)) : nullptr;
    if (!entry || !entry->magicCardAsset) return -1;
    const auto& values = entry->magicCardAsset->valueIncrement.listValue;
    // The first listed value is the chance; an empty list gives 0, as distinct from the -1 of a
    // card not held.
    return values.empty() ? 0.0f : values.front().value;
}
// A chance of 0.3 fires on a roll of 0.25 but not on 0.3. A negative chance fails before a random
// number is drawn.
bool fires(float chance) { return chance >= 0 && chance > engine::Random::value(); }
}  // namespace

Character* CharacterProjectileModel::character() const { return character_.get(); }

// A pooled object still carries the values of its last shot, so this has to run for each new one.
// The shooter and the target point are stored first because getDirectionToTarget reads both.
void CharacterProjectileModel::setData(Character* character, engine::Vector3 targetPosition) {
    character_ = character;
    targetPosition_ = targetPosition;
    projectileSpeed_ = kDefaultSpeed;
    lifeTime_ = kDefaultLifetime;
    movementDirection_ = getDirectionToTarget();
    penetrationLeft_ = startPenetration;
    // Rolled once per shot, so a projectile that passes through several units crits on all of its
    // direct hits or on none.
    isCritHit_ = character && engine::Random::value() < character->critRate;
    const bool hero = character && !character->isEnemySide();
    gameObject()->setLayer(engine::Layers::add(hero ? ProjectilePooler::heroSideName() : ProjectilePooler::enemySideName()));
}

// Aims from the shooter's spawn point, or its centre, or its own position, and not from where the
// projectile is now. Without a shooter, or with the target practically on the origin, the result
// is a zero vector and the projectile doesn't move.
engine::Vector3 CharacterProjectileModel::getDirectionToTarget() const {
    const Character* shooter = character_.get();
    if (!shooter) return {};
    const engine::Transform* origin = shooter->spawnPoint ? shooter->spawnPoint : shooter->centerPoint;
    const engine::Vector3 from = origin ? origin->position() : shooter->transform()->position();
    const engine::Vector3 v{targetPosition_.x - from.x, targetPosition_.y - from.y, targetPosition_.z - from.z};
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.00001f ? v * (1 / length) : engine::Vector3{};
}

void CharacterProjectileModel::onEnable() {
    if (GcQuorl* quorl = partner<GcQuorl>("CharacterProjectileModel")) {
        // The listener holds a Ref and tests it, so a call that comes after the projectile is gone
        // does nothing.
        engine::Ref<CharacterProjectileModel> self(this);
        // Remembered so that onDisable removes the listener from the run it was added to.
        frameRun_ = quorl;
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
    }
}

void CharacterProjectileModel::onDisable() {
    // At a scene's end the run may go first, and its listeners with it.
    if (GcQuorl* quorl = frameRun_.get()) quorl->onGameFrame().remove(frameListener_);
    frameRun_ = nullptr;
    frameListener_ = 0;
}

void CharacterProjectileModel::onFrame() {
    if (lifeTime_ > 0) lifeTime_ -= GameHelper::deltaTime();
    if (lifeTime_ <= 0) returnToPool();
    moveStep();
}

void CharacterProjectileModel::moveStep() {
    if (calculateMovDirEveryFrame) movementDirection_ = getDirectionToTarget();
    transform()->setPosition(transform()->position() + movementDirection_ * (projectileSpeed_ * GameHelper::deltaTime()));
}

void CharacterProjectileModel::onTriggerEnter2D(engine::Collider2D* other) {
    const Character* shooter = character_.get();
    if (!other || !shooter) return;
    const std::string& tag = other->gameObject()->tag();
    // Only the opposing side's tag counts, so shots pass through their own side. The unit is
    // looked for in the parents because the collider may sit on a child object.
    if (tag == ProjectilePooler::enemySideName() && !shooter->isEnemySide()) {
        if (Enemy* enemy = other->gameObject()->getComponentInParent<Enemy>()) onHitCharacter(enemy);
    } else if (tag == ProjectilePooler::heroSideName() && shooter->isEnemySide()) {
        if (HeroBattleToon* hero = other->gameObject()->getComponentInParent<HeroBattleToon>()) onHitCharacter(hero);
    }
}

void CharacterProjectileModel::onHitCharacter(Character* target) {
    if (isExpired()) return;
    // With explodeOnHit the touch itself deals no damage here; a separate blast is pulled instead.
    if (explodeOnHit) {
        explode();
    } else if (Character* shooter = character_.get()) {
        applyHit(target, shooter->getDamageData(shooter->attackPower, isCritHit_, target));
    }
    consumePenetration();
}

void CharacterProjectileModel::applyHit(Character* target, DamageInfo damageInfo) {
    Character* shooter = character_.get();
    if (!shooter || !target) return;
    // Taking damage may remove the target, so the effects below fetch it afresh through this Ref.
    engine::Ref<Character> targetRef(target);
    target->takeDamage(shooter, damageInfo, EffectType::None);
    const bool crit = damageInfo.isCrit();
    auto control = [&](MagicCardId id, EffectType effect, float value) {
        // The roll comes before the other checks, so a held card draws a random number even on a
        // hit that isn't a crit. Moving it behind them would change the sequence of random
        // numbers.
        const bool fired = fires(cardChance(id));
        Character* t = targetRef.get();
        if (fired && t && t->isEnemySide() && t->isAlive && crit)
            t->applyEffectNoStack(effect, value, kCardEffectSeconds, nullptr);
    };
    // The burn's value is half the attack power: 80 gives 40.
    control(MagicCardId::critHitBurnProbability, EffectType::Burn, shooter->attackPower * 0.5f);
    control(MagicCardId::critHitFreezeProbability, EffectType::Frozen, kCardControlValue);
    control(MagicCardId::critHitStunProbability, EffectType::Stun, kCardControlValue);
    // The value serves twice, as the chance to fire and as the share of damage healed: 0.1 on a
    // hit of 200 passes 20 to healHp for each hero in the party.
    const float recovery = cardChance(MagicCardId::critHitRecoveryProbability);
    if (fires(recovery) && !shooter->isEnemySide() && crit)
        if (GcQuorl* run = partner<GcQuorl>("CharacterProjectileModel"); run && run->player())
            for (const auto& hero : run->player()->listHero)
                if (HeroBattleToon* unit = hero->heroBattleToon())
                    unit->healHp(recovery * static_cast<float>(damageInfo.damage()), false);
    // The cast gives null for an enemy shooter. Life steal is skipped at full health; otherwise
    // 0.2 on a hit of 50 passes 10.
    if (auto* hero = dynamic_cast<HeroBattleToon*>(shooter);
        hero && hero->lifeSteal > 0 && hero->rHero() && hero->rHero()->hp < hero->rHero()->maxHp)
        hero->healHp(hero->lifeSteal * static_cast<float>(damageInfo.damage()), false);
}

// Scales the attack power by a skill value, so 1.5 at 80 attack gives 120 before getDamageData. It
// leaves penetration alone, so the caller has to end or continue the flight.
void CharacterProjectileModel::applySkillHit(Character* target, bool isCrit) {
    Character* shooter = character_.get();
    if (!shooter) return;
    const float damage = shooter->getValueSkill(0, 0) * shooter->attackPower;
    applyHit(target, shooter->getDamageData(damage, isCrit, target));
}

// Starting at 3, two hits leave 2 and 1 and the projectile flies on; the third leaves 0 and
// returns it. A start of 0 ends on the first hit, just as 1 does.
void CharacterProjectileModel::consumePenetration() {
    if (penetrationLeft_ >= 1) {
        --penetrationLeft_;
        if (penetrationLeft_ > 0) return;
    }
    returnToPool();
}

CharacterProjectileModel* CharacterProjectileModel::explode() {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!pooler) return nullptr;
    // The blast is looked up under the id right after the projectile's own, so the two have to
    // stay next to each other in the numbering.
    CharacterProjectileModel* blast = pooler->pullExplosion(character_.get(), projectileId_ + 1, transform()->position());
    if (blast) blast->setLifetime(kExplosionLifetime);
    return blast;
}

void CharacterProjectileModel::returnToPool() {
    // A second return in one frame (a hit and the end of life together) must not give the pool the object twice.
    if (!gameObject()->activeSelf()) return;
    if (const Character* shooter = character_.get(); shooter && shooter->centerPoint)
        transform()->setPosition(shooter->centerPoint->position());
    lifeTime_ = 0;
    // Switched off before it is pushed, so that the activeSelf check above already stops a
    // repeated call.
    gameObject()->setActive(false);
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pushBullet(this);
}

}  // namespace game
