#pragma once
// Where battle units get their projectile and explosion objects and where those go back: one pool per
// template, made on first use as a child of this object. A template is found by four parts, kind, side,
// unit id and skill id, joined as path segments (Projectile/<hero side>/12/0); the pool's key is the same
// parts joined with nothing between them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/battle/projectiles/ProjectileKind.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class Character;

class ProjectilePooler : public SingletonBehaviour<ProjectilePooler> {
public:
    static constexpr float kPushDelay = 0.5f;

    CharacterProjectileModel* pullBulletBasic(Character* character, engine::Vector3 fromPos, engine::Vector3 toPos);
    CharacterProjectileModel* pullBulletSkill(Character* character, int skillId, engine::Vector3 fromPos,
                                              engine::Vector3 toPos);
    CharacterProjectileModel* pullExplosion(Character* character, int skillId, engine::Vector3 targetPos);
    // Into its pool 0.5 s of frame time later; the object has already switched itself off.
    void pushBullet(CharacterProjectileModel* projectileModel);

    static CharacterProjectileModel::PathKeys buildPathKeys(ProjectileKind kind, const Character* character, int skillId);
    // The two side names: the collider tag of a side's units, the layer of its projectiles, a template folder.
    static std::string heroSideName();
    static std::string enemySideName();

    // Every object still out of its pool, sent back at once.
    void returnAllLive();
    int liveCount() const;
    // Once the battle has ended nothing stays in flight, paused run or not.
    void update() override;

private:
    CharacterProjectileModel* pullProjectile(ProjectileKind kind, Character* character, int skillId,
                                             engine::Vector3 fromPos, engine::Vector3 toPos);
    ObjectPooler* getPooler(const CharacterProjectileModel::PathKeys& keys);
    ObjectPooler* findPooler(const CharacterProjectileModel::PathKeys& keys) const;

    std::vector<std::pair<std::string, engine::Ref<ObjectPooler>>> pools_;
};

}  // namespace game
