#pragma once
// An enemy whose normal hit is a bullet from the pool, released at its spawn point toward its target's
// centre; it does not recoil. Several elites and bosses build on it.
#include "src/battle/enemies/Enemy.h"

namespace game {

class EnemyRanged : public Enemy {
public:
    void onAttackHitEvent() override;
};

}  // namespace game
