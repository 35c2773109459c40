#pragma once
// A skill missile released 5 units to the right of its centre, at a random hero.
#include "src/battle/enemies/EnemyRanged.h"

namespace game {

class Enemy106 : public EnemyRanged {
public:
    static constexpr float kReleaseOffset = 5.0f;
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
