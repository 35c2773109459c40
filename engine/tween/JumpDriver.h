#pragma once
// A jump: moves from the start to the end position while hopping numJumps times along y, each hop a
// parabola that peaks jumpPower above the straight path (negative powers hop downwards).
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class JumpDriver : public TweenDriver {
public:
    JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float jumpPower,
               int numJumps);

    void begin(bool relative) override;
    void apply(float e, int incrementalLoop) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 given_;
    float power_;
    float jumps_;
    Vector3 start_{}, end_{};
};

}  // namespace engine
