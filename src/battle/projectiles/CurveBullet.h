#pragma once
// A bullet whose picture rises and falls along the run's shared arc while the object itself flies straight,
// leaning along the path it really takes.
#include "src/battle/projectiles/CharacterProjectileModel.h"

namespace game {

class CurveBullet : public CharacterProjectileModel {
public:
    void setData(Character* character, engine::Vector3 targetPosition) override;
    float startTime() const { return startTime_; }
    float flightDuration() const { return flightDuration_; }
    engine::Vector3 lastDisplacement() const { return lastDisplacement_; }
    // The flight fraction now; a flight of no length has already arrived.
    static float flightFraction(float now, float startTime, float flightDuration);

protected:
    void moveStep() override;

private:
    float startTime_ = 0;
    float flightDuration_ = 0;
    engine::Vector3 lastDisplacement_{};
};

}  // namespace game
