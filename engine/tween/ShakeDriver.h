#pragma once
// A shake: the value jumps through a path of random offsets around where it was when the tween started and
// comes back to it exactly at the end. The path is drawn from engine::Random when the driver is made:
// max(2, int(vibrato x duration)) segments; one draw per turn (count - 1 turns) for its angle, the first in
// [0, 360] degrees, each later one the opposite of the previous turned by up to +-randomness; when
// strength.z is not 0, one more draw per turn for its depth. With fadeOut the turns shrink to nothing.
#include <functional>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class ShakeDriver : public TweenDriver {
public:
    ShakeDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut);

    void begin(bool relative) override;
    void apply(float e, int incrementalLoop) override;

    const std::vector<Vector3>& path() const { return path_; }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> path_;  // offsets; the last is zero
    Vector3 origin_{};
};

}  // namespace engine
