#pragma once
// Jumps to the skill target, blasts it and jumps back; heals itself on the way out.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero35 : public HeroBattleToon {
public:
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kHoldSeconds = 0.1f;
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
