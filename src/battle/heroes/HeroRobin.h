#pragma once
// A fast skill missile from the spawn point at the skill target.
#include "src/battle/heroes/HeroRanged.h"

namespace game {

class HeroRobin : public HeroRanged {
public:
    static constexpr float kMissileSpeed = 20.0f;
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
