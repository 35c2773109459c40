#pragma once
// Dashes forward behind its skill object until the object hits.
#include "src/battle/enemies/Enemy.h"

namespace game {

class Enemy101 : public Enemy {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
