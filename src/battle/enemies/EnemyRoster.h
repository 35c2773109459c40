#pragma once
// Which unit class an enemy's battle template carries: the elites and bosses with skills of their own get
// theirs, every other enemy the plain unit.
namespace engine {
class GameObject;
}

namespace game {

class Enemy;

class EnemyRoster {
public:
    static Enemy* addUnit(engine::GameObject* go, int enemyId);
    // Whether the enemy's normal hit is a bullet.
    static bool isRanged(int enemyId);
};

}  // namespace game
