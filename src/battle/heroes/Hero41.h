#pragma once
// Dashes onto a random enemy, buffs itself and strikes; home when the skill animation ends.
#include "src/battle/heroes/HeroBattleToon.h"

namespace game {

class Hero41 : public HeroBattleToon {
public:
    void onTriggerSpineEventSkill() override {}
    void useSkill(Callback onComplete) override;
    void onCompleteSkill() override;
    engine::Vector3 homePosition{};

private:
    bool dashed_ = false;
};

}  // namespace game
