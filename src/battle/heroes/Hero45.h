#pragma once
// A skill missile at the skill target; an attack buff on itself once the skill ends.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero45 : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
    void onCompleteSkill() override;
};

}  // namespace game
