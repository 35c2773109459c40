#pragma once
// A skill missile whose picture arcs: the object flies straight at its target while its visible child rises
// and falls along its own curve or the run's shared one.
#include "engine/anim/AnimationCurve.h"
#include "src/battle/projectiles/SkillExplosion.h"

namespace game {

class SkillProjectileCurve : public SkillExplosion {
public:
    // Set by the template builder.
    bool isCurve = false;
    engine::AnimationCurve jumpCurve;

    void setData(Character* character, engine::Vector3 targetPosition) override;
    float flightDuration() const { return flightDuration_; }
    engine::Vector3 lastDisplacement() const { return lastDisplacement_; }

protected:
    void moveStep() override;
    engine::Vector3 getDirectionToTarget() const override;

private:
    float startTime_ = 0;
    float flightDuration_ = 0;
    engine::Vector3 lastDisplacement_{};
};

}  // namespace game
