#pragma once
// A boss's interval blast whose effect turns clockwise on the run clock until it has turned 50 degrees.
#include "src/battle/heroes/SkillDmgInterval.h"

namespace game {

class SkillE1008 : public SkillDmgInterval {
public:
    static constexpr float maxRotation = -50.0f;
    static constexpr float rotationSpeed = -50.0f;

    void setData(Character* character, engine::Vector3 targetPosition) override;
    float rotatedAngle() const { return rotatedAngle_; }

protected:
    void onFrame() override;

private:
    float rotatedAngle_ = 0;
};

}  // namespace game
