#pragma once
// A skill missile from its spawn point at its skill target.
#include "src/battle/enemies/EnemyRanged.h"

namespace game {

class Enemy102 : public EnemyRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
