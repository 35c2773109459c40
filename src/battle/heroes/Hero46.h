#pragma once
// Takes the bad effects off some of the party and shields, heals and hastens them.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero46 : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
