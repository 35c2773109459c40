#pragma once
// A skill missile from its spawn point at a random hero.
#include "src/battle/enemies/EnemyRanged.h"

namespace game {

class Enemy104 : public EnemyRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
