#pragma once
// The switch of the haptics output; the haptic impacts themselves come with the haptics library.
#include "src/core/services/GameServices.h"

namespace game {

class VibrationHelper {
public:
    static void setHapticEnabled(bool isEnabled) { state().enabled = isEnabled; }
    static bool isHapticEnabled() { return state().enabled; }

private:
    // Held by the running engine's world, so a fresh engine starts from these value.
    struct State {
        bool enabled = true;
    };
    static State& state() { return GameServices::current().get<State>(); }
};

}  // namespace game
