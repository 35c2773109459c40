#pragma once
// The switch of the haptics output; the haptic impacts themselves come with the haptics library.
namespace game {

class VibrationHelper {
public:
    static void setHapticEnabled(bool isEnabled) { sEnabled = isEnabled; }
    static bool isHapticEnabled() { return sEnabled; }

private:
    static inline bool sEnabled = true;
};

}  // namespace game
