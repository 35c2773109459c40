#pragma once
// A skill missile from its centre at the skill target.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroJorvik : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
