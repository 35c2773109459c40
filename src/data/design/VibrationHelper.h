#pragma once
// The game's haptics: every vibration is skipped while the settings' vibration switch is off.
#include "src/core/services/GameServices.h"

namespace game {

class VibrationHelper {
public:
    static constexpr float kContinuousIntensity = 0.9f;
    static constexpr float kContinuousSharpness = 0.9f;

    static void setHapticEnabled(bool isEnabled);
    static bool isHapticEnabled() { return state().enabled; }

    static void vibrateLight();
    static void vibrateMedium();
    static void vibrateHeavy();
    // Falls back to a heavy impact where the device has no continuous haptics.
    static void vibrateContinousHeavy(float duration);

private:
    // Held by the running engine's world, so a fresh engine starts from these value.
    struct State {
        bool enabled = true;
    };
    static State& state() { return GameServices::current().get<State>(); }
};

}  // namespace game
