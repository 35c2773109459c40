#pragma once
// The common skill, then a sure critical hit and a stun on the left-most enemy.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroShiori : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
