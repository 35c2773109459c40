#include "engine/tween/Ease.h"

namespace engine {

float evaluateEase(Ease ease, float t) {
    // The ends are pinned so that a tween lands exactly on its start and end values.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return easeCurve(ease, t);
}

}  // namespace engine
