#pragma once
// Heals itself and shields itself and a number of other heroes chosen at random.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class HeroFaye : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
