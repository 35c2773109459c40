/*
 * Turns vibration requests into records appended to one in-memory list, which callers read back
 * and clear. Two process-wide flags decide whether a request is recorded and whether a continuous
 * one becomes an impact.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool gEnabled = true;
bool gSupportsContinuous = true;
std::vector<HapticEvent> gRecorded;

// clamp passes NaN through, so non-finite values are caught first; infinity therefore gives 0, not
// 1.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void Haptics::setEnabled(bool enabled) { gEnabled = enabled; }
bool Haptics::enabled() { return gEnabled; }

void Haptics::impact(HapticImpact impact) {
    if (!gEnabled) return;
    HapticEvent e;
    e.kind = HapticEvent::Kind::Impact;
    e.impact = impact;
    gRecorded.push_back(e);
}

void Haptics::continuous(float intensity, float sharpness, float duration) {
    // NaN fails the > test, so it is dropped along with zero and negative durations.
    if (!gEnabled || !(duration > 0) || !std::isfinite(duration)) return;
    if (!gSupportsContinuous) {
        impact(HapticImpact::Heavy);
        return;
    }
    HapticEvent e;
    e.kind = HapticEvent::Kind::Continuous;
    e.intensity = unit(intensity);
    e.sharpness = unit(sharpness);
    e.duration = duration;
    gRecorded.push_back(e);
}

void Haptics::setSupportsContinuous(bool supported) { gSupportsContinuous = supported; }
bool Haptics::supportsContinuous() { return gSupportsContinuous; }

const std::vector<HapticEvent>& Haptics::recorded() { return gRecorded; }
void Haptics::clearRecorded() { gRecorded.clear(); }

}  // namespace engine
