#pragma once
// Its later skills fire a skill missile from its spawn point at a random hero.
#include "src/battle/enemies/EnemyRanged.h"

namespace game {

class Boss1002 : public EnemyRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
