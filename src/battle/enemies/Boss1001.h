#pragma once
// Leaps onto a random hero as its first skill and blasts where the hero stood, snapping home when the animation ends; blasts a random hero twice with its other skills.
#include "src/battle/enemies/Enemy.h"

namespace game {

class Boss1001 : public Enemy {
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
