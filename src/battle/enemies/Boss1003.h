#pragma once
// A quick leap as its first skill; its other skills carry a blast along on its centre. Every non-leap blast lives as long as its second skill.
#include "src/battle/enemies/Enemy.h"

namespace game {

class Boss1003 : public Enemy {
public:
    static constexpr float kLeapSeconds = 0.1f;
    void useSkill(Callback onComplete) override;
    void onTriggerSpineEventSkill() override;
    void onSkillImpactEvent() override;
    void onCompleteSkill() override;
    engine::Vector3 targetPoint{};
    engine::Vector3 homePoint{};
};

}  // namespace game
