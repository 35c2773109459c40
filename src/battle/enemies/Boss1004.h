#pragma once
// Leaps like the first boss; its other skills blast at its own feet, then at a random hero at the impact.
#include "src/battle/enemies/EnemyRanged.h"

namespace game {

class Boss1004 : public EnemyRanged {
public:
    static constexpr float kLeapSeconds = 0.4f;
    void useSkill(Callback onComplete) override;
    void onTriggerSpineEventSkill() override;
    void onSkillImpactEvent() override;
    void onCompleteSkill() override;
    engine::Vector3 targetPoint{};
    engine::Vector3 homePoint{};
};

}  // namespace game
