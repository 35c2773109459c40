#pragma once
// Raised by OrientationTracker when the handset turns.
#include "engine/platform/Screen.h"

namespace game {

struct ScreenOrientationChangedEvent {
    explicit ScreenOrientationChangedEvent(engine::ScreenOrientation screenOrientation)
        : screenOrientation(screenOrientation) {}
    engine::ScreenOrientation screenOrientation;
};

}  // namespace game
