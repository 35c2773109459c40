#pragma once
// A skill missile from the spawn point at the skill target.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero25 : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
