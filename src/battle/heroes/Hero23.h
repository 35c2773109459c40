#pragma once
// Cleanses some of the party, a blast on each of them.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero23 : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
