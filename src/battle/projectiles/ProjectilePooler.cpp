/*
 * Hands out projectile and explosion objects from pools keyed by kind, side, unit and skill,
 * building a pool the first time its key is asked for. A pulled object keeps its key parts, and
 * pushBullet uses them to find the way back. Objects still active are found by walking the pools'
 * children, which is how everything is recalled once the battle ends.
 */
#include "src/battle/projectiles/ProjectilePooler.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "src/battle/GcBattle.h"
#include "src/battle/units/Character.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

namespace {
std::string joined(const CharacterProjectileModel::PathKeys& keys) { return keys[0] + keys[1] + keys[2] + keys[3]; }
}  // namespace

// Pool keys, not texts a player reads.
std::string ProjectilePooler::heroSideName() { return "Hero"; }
std::string ProjectilePooler::enemySideName() { return "Enemy"; }

// A hero-side unit 12 with skill 0 gives Projectile, Hero, 12, 0. A null character counts as the
// enemy side with unit id 0, and a unit without an asset also gets id 0.
CharacterProjectileModel::PathKeys ProjectilePooler::buildPathKeys(ProjectileKind kind, const Character* character,
                                                                   int skillId) {
    const int unitId = character && character->characterAsset ? character->characterAsset->id : 0;
    const bool hero = character && !character->isEnemySide();
    return {enumName(kind), hero ? heroSideName() : enemySideName(), std::to_string(unitId), std::to_string(skillId)};
}

CharacterProjectileModel* ProjectilePooler::pullBulletBasic(Character* character, engine::Vector3 fromPos,
                                                            engine::Vector3 toPos) {
    return pullProjectile(ProjectileKind::Projectile, character, 0, fromPos, toPos);
}

CharacterProjectileModel* ProjectilePooler::pullBulletSkill(Character* character, int skillId, engine::Vector3 fromPos,
                                                            engine::Vector3 toPos) {
    // Uses the Explosion kind, so skill bullets share a pool with pullExplosion for the same unit
    // and skill.
    return pullProjectile(ProjectileKind::Explosion, character, skillId, fromPos, toPos);
}

CharacterProjectileModel* ProjectilePooler::pullExplosion(Character* character, int skillId, engine::Vector3 targetPos) {
    // Start and target are the same point: the object appears where it is to act.
    return pullProjectile(ProjectileKind::Explosion, character, skillId, targetPos, targetPos);
}

// Returns null when there is no template, no copy or no projectile model on the copy, so callers
// must check the result.
CharacterProjectileModel* ProjectilePooler::pullProjectile(ProjectileKind kind, Character* character, int skillId,
                                                           engine::Vector3 fromPos, engine::Vector3 toPos) {
    CharacterProjectileModel::PathKeys keys = buildPathKeys(kind, character, skillId);
    ObjectPooler* pool = getPooler(keys);
    if (!pool) return nullptr;
    engine::GameObject* copy = pool->pullObjectNSetPosition(fromPos, true);
    auto* model = copy ? copy->getComponent<CharacterProjectileModel>() : nullptr;
    if (!model) return nullptr;
    // Runs once the copy stands at fromPos, since a launch may work from the object's position.
    model->setData(character, toPos);
    model->setProjectileId(skillId);
    // Without these keys pushBullet could not find the pool again. They are moved, so keys must
    // not be read after this.
    model->setPathKeys(std::move(keys));
    return model;
}

ObjectPooler* ProjectilePooler::findPooler(const CharacterProjectileModel::PathKeys& keys) const {
    const std::string key = joined(keys);
    for (const auto& [name, pool] : pools_)
        if (name == key) return pool.get();
    return nullptr;
}

ObjectPooler* ProjectilePooler::getPooler(const CharacterProjectileModel::PathKeys& keys) {
    if (ObjectPooler* found = findPooler(keys)) return found;
    auto tpl = ResourcePaths::getTemplateProjectileModel(std::span<const std::string>(keys.data(), keys.size()));
    // A missing template is a content error: the unit then launches nothing.
    if (!tpl) return nullptr;
    engine::GameObject* host = engine::GameObject::create(joined(keys), transform());
    // Kept inactive until objectTemplate is set, so the pooler does not wake without its template.
    host->setActive(false);
    auto* pool = host->addComponent<ObjectPooler>();
    pool->objectTemplate = tpl.source()->build;
    host->setActive(true);
    // Must be the same joined text that findPooler compares, or each pull would build another
    // pool.
    pools_.emplace_back(joined(keys), pool);
    return pool;
}

void ProjectilePooler::pushBullet(CharacterProjectileModel* projectileModel) {
    ObjectPooler* pool = findPooler(projectileModel->pathtKeys());
    if (!pool) return;
    // The pool or the object may be destroyed during the delay, so both are held as Refs and
    // checked again when it runs out.
    engine::Ref<ObjectPooler> poolRef(pool);
    engine::Ref<engine::GameObject> object(projectileModel->gameObject());
    ComponentExtensions::invokeDelayed(this, kPushDelay, [poolRef, object] {
        if (poolRef && object) poolRef->pushObject(object.get());
    });
}

namespace {
template <class Visit>
void forEachLive(const std::vector<std::pair<std::string, engine::Ref<ObjectPooler>>>& pools, Visit visit) {
    // Live means an active child of a pool that carries a projectile model. Objects already
    // switched off and waiting out the push delay are passed over.
    for (const auto& [name, pool] : pools) {
        if (!pool) continue;
        for (engine::Transform* copy : pool->transform()->children())
            if (copy->gameObject()->activeSelf())
                if (auto* model = copy->gameObject()->getComponent<CharacterProjectileModel>()) visit(model);
    }
}
}  // namespace

void ProjectilePooler::returnAllLive() {
    // Collected first and returned afterwards, because returnToPool changes the active state the
    // walk tests and runs overridable code. The Refs cover a model that goes away while another is
    // being returned.
    std::vector<engine::Ref<CharacterProjectileModel>> live;
    forEachLive(pools_, [&live](CharacterProjectileModel* m) { live.emplace_back(m); });
    for (const auto& model : live)
        if (model) model->returnToPool();
}

int ProjectilePooler::liveCount() const {
    int n = 0;
    forEachLive(pools_, [&n](CharacterProjectileModel*) { ++n; });
    return n;
}

void ProjectilePooler::update() {
    // Runs every frame after the end, which also catches objects launched late; those already
    // returned are inactive and so are not pushed twice.
    if (GcBattle* battle = GcBattle::instance(); battle && battle->isEnd()) returnAllLive();
}

}  // namespace game
