#pragma once
// A skill missile 5 units straight ahead of its centre, wherever the enemies are.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroChocota : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
