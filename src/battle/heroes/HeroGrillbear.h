#pragma once
// Heals and buffs a number of other heroes chosen at random, itself only once no other is left.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroGrillbear : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
