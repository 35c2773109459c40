/*
 * Fetches enemy records from the design data and draws enemy ids by tile event.
 */
#include "src/board/tables/EnemyHelper.h"

#include "engine/core/Random.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

const EnemyAsset* EnemyHelper::getEnemyAsset(int id) { return PersistenceAsset::instance().getEnemy(id); }

int EnemyHelper::getRandomEnemy(TileEvent tileEvent) {
    // The integer range leaves out its upper bound, so 1008 is never drawn; a new last id means
    // raising the bound.
    if (tileEvent == TileEvent::Boss) return engine::Random::range(1001, 1008);
    if (tileEvent == TileEvent::Elite) return engine::Random::range(101, 107);
    return engine::Random::range(1, 17);
}

}  // namespace game
