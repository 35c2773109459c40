#pragma once
// A skill missile from the spawn point at the skill target.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroZappy : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
