/*
 * Maps enemy ids to unit classes and tells which ids hit with a bullet. The two switches are
 * separate lists, so a new ranged enemy needs an entry in both.
 */
#include "src/battle/enemies/EnemyRoster.h"

#include "engine/core/GameObject.h"
#include "src/battle/enemies/Boss1001.h"
#include "src/battle/enemies/Boss1002.h"
#include "src/battle/enemies/Boss1003.h"
#include "src/battle/enemies/Boss1004.h"
#include "src/battle/enemies/Boss1007.h"
#include "src/battle/enemies/Boss1008.h"
#include "src/battle/enemies/Enemy101.h"
#include "src/battle/enemies/Enemy102.h"
#include "src/battle/enemies/Enemy103.h"
#include "src/battle/enemies/Enemy104.h"
#include "src/battle/enemies/Enemy105.h"
#include "src/battle/enemies/Enemy106.h"

namespace game {

Enemy* EnemyRoster::addUnit(engine::GameObject* go, int enemyId) {
    switch (enemyId) {
        case 101: return go->addComponent<Enemy101>();
        case 102: return go->addComponent<Enemy102>();
        case 103: return go->addComponent<Enemy103>();
        case 104: return go->addComponent<Enemy104>();
        case 105: return go->addComponent<Enemy105>();
        case 106: return go->addComponent<Enemy106>();
        case 1001: return go->addComponent<Boss1001>();
        case 1002: return go->addComponent<Boss1002>();
        case 1003: return go->addComponent<Boss1003>();
        case 1004: return go->addComponent<Boss1004>();
        case 1007: return go->addComponent<Boss1007>();
        case 1008: return go->addComponent<Boss1008>();
        // Ids without a class of their own, such as 1005, get the plain Enemy and its direct hit.
        default: return go->addComponent<Enemy>();
    }
}

bool EnemyRoster::isRanged(int enemyId) {
    switch (enemyId) {
        // This list has to agree with the classes chosen in addUnit: 102, 104, 106 and 1008 derive
        // from EnemyRanged. 105 is left out because its missiles are a skill, while its normal hit
        // is the one from Enemy.
        case 102: case 104: case 106: case 1002: case 1004: case 1008: return true;
        default: return false;
    }
}

}  // namespace game
