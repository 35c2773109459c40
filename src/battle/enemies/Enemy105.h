#pragma once
// A fan of five missiles around one random hero, 0.6 apart in height.
#include "src/battle/enemies/Enemy.h"

namespace game {

class Enemy105 : public Enemy {
public:
    static constexpr float kFanSpacing = 0.6f;
    void onTriggerSpineEventSkill() override;
};

}  // namespace game
