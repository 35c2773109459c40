#pragma once
// A punch: the value swings out along the punch vector and back, vibrato half-waves in all, each smaller
// than the last, and rests exactly where it started. Elasticity (0..1) scales the swings past the start.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class PunchDriver : public TweenDriver {
public:
    PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, int vibrato,
                float elasticity);

    void begin(bool relative) override;
    void apply(float e, int incrementalLoop) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    float halfWaves_;
    float elasticity_;
    Vector3 origin_{};
};

}  // namespace engine
