#pragma once
// Makes the enemies of a battle and takes them back: one inactive-reuse pool per enemy kind (its asset id),
// made on first use under the battle's enemy container, so that an enemy killed early serves a later spawn
// of its kind. A dead enemy comes back 0.5 s of frame time after its death animation.
#include <map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class Enemy;
class Player;

class EnemyManager : public SingletonBehaviour<EnemyManager> {
public:
    static constexpr float kReturnDelay = 0.5f;

    // Null, with an error, for an id without design data or without a template.
    Enemy* spawnEnemy(Player* player, int level, int id, engine::Transform* parent, engine::Vector3 pos);
    void returnEnemyToPool(Enemy* enemy);
    void updateStatsAllEnemy();
    const std::vector<engine::Ref<Enemy>>& listEnemy() const { return listEnemy_; }
    ObjectPoolerInactive* poolOf(int id) const;

private:
    ObjectPoolerInactive* getPool(int id, engine::Transform* parent);
    void pushEnemyToPool(Enemy* enemy);

    std::vector<engine::Ref<Enemy>> listEnemy_;
    std::map<int, engine::Ref<ObjectPoolerInactive>> pools_;
};

}  // namespace game
