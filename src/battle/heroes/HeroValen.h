#pragma once
// Its skill lands on itself: the common skill at its own centre, then a heal.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroValen : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
    engine::Vector3 getSkillTargetPosition() const override;
};

}  // namespace game
