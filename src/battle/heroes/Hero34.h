#pragma once
// Buffs and heals some of the party as soon as its skill starts, before any event.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class Hero34 : public HeroRanged {
public:
    void onTriggerSpineEventSkill() override {}
    void useSkill(Callback onComplete) override;
};

}  // namespace game
