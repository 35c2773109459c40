#pragma once
// Vibration. The desktop has no motor, so what would be played is recorded for tests and the log.
#include <vector>

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

struct HapticEvent {
    enum class Kind { Impact, Continuous };

    Kind kind = Kind::Impact;
    HapticImpact impact = HapticImpact::Light;  // for Impact
    float intensity = 0;                        // for Continuous, 0 to 1
    float sharpness = 0;                        // for Continuous, 0 to 1
    float duration = 0;                         // for Continuous, seconds

    bool operator==(const HapticEvent&) const = default;
};

class Haptics {
public:
    // Off means nothing plays and nothing is recorded. On by default.
    static void setEnabled(bool enabled);
    static bool enabled();

    static void impact(HapticImpact impact);
    // Intensity and sharpness are clamped to 0..1; a duration that is not positive plays nothing.
    // Where continuous output is unsupported, a heavy impact plays instead.
    static void continuous(float intensity, float sharpness, float duration);

    static void setSupportsContinuous(bool supported);
    static bool supportsContinuous();

    static const std::vector<HapticEvent>& recorded();
    static void clearRecorded();
};

}  // namespace engine
