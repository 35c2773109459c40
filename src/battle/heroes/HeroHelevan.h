#pragma once
// Shields one hero of the party at random and heals itself.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroHelevan : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
