#pragma once
// A blast of its first skill object at the skill target.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero33 : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
