#include "engine/anim/TrackEntry.h"

#include <cmath>

namespace engine {

void TrackEntry::setTrackTime(float t) {
    trackTime_ = t > 0 ? t : 0;
    includeStart_ = true;
    ++epoch_;
}

float TrackEntry::animationTime() const {
    float d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop_) return trackTime_ < d ? trackTime_ : d;
    float t = std::fmod(trackTime_, d);
    // A loop that just completed shows its last pose, not the first.
    return (t == 0 && trackTime_ > 0) ? d : t;
}

}  // namespace engine
