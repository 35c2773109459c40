#pragma once
// Clears, heals and shields the front of the party, the heroes standing furthest right.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroAmira : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
