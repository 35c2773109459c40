#pragma once
// Enemy records by id, enemy grades by id range, and random enemy ids for a tile event.
#include "src/core/events/TileEvent.h"
#include "src/data/design/UnitAssets.h"

namespace game {

enum class EnemyGrade : int { Minion = 0, Elite = 1, Boss = 2 };

class EnemyHelper {
public:
    EnemyHelper() = delete;

    static const EnemyAsset* getEnemyAsset(int id);
    // Above 1000 bosses, above 100 elites, the rest minions.
    static EnemyGrade getEnemyGrade(int id) {
        if (id > 1000) return EnemyGrade::Boss;
        if (id > 100) return EnemyGrade::Elite;
        return EnemyGrade::Minion;
    }
    static EnemyGrade getEnemyGrade(const EnemyAsset& enemyAsset) { return getEnemyGrade(enemyAsset.id); }
    // Boss 1001-1007, Elite 101-106, any other event 1-16.
    static int getRandomEnemy(TileEvent tileEvent);
};

}  // namespace game
