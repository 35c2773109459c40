#pragma once
// Its first skill fires a missile at a random hero; its others blast at its spawn point.
#include "src/battle/enemies/EnemyRanged.h"

namespace game {

class Boss1008 : public EnemyRanged {
public:
    static constexpr float kMissileLifetime = 4.0f;
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
