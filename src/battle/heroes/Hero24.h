#pragma once
// A skill of animation only: its event has no effect of its own.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero24 : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override {}
};

}  // namespace game
