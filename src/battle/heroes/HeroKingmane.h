#pragma once
// The common skill, then a heal and a shield on itself.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroKingmane : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
