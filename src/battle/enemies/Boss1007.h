#pragma once
// The first boss's pattern reversed: its first skill blasts the right-most hero, its other skills dash at a random hero and back, leaving a shrinking mark where they started.
#include "src/battle/enemies/Enemy.h"

namespace game {

class Boss1007 : public Enemy {
public:
    static constexpr float kDashSeconds = 0.15f;
    static constexpr float kMarkSeconds = 1.0f;
    void useSkill(Callback onComplete) override;
    void onTriggerSpineEventSkill() override;
    void onSkillImpactEvent() override;
    void onCompleteSkill() override;
    engine::Vector3 targetPoint{};
    engine::Vector3 homePoint{};
};

}  // namespace game
