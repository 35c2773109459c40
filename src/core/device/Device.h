#pragma once
// The screen profile every layout component reads: the orientation last applied, the real screen size turned
// to it, and the canvas sizes derived from the 1080 x 1920 portrait design. All zero until the first
// setScreenOrientation.
#include "engine/platform/Screen.h"

namespace game {

class Device {
public:
    enum class DevicePerformance { XHigh = 0, High = 1, Medium = 2, Low = 3 };

    static constexpr float DESIGN_WIDTH = 1080.0f;
    static constexpr float DESIGN_HEIGHT = 1920.0f;
    static constexpr engine::ScreenOrientation designOrientation = engine::ScreenOrientation::Portrait;

    Device() = delete;

    // Asks the platform for the orientation, stores it, then derives every size from the current screen.
    static void setScreenOrientation(engine::ScreenOrientation orientation);
    static void initAdaptiveSizes();

    static bool isOrientationPortrait();
    static bool isCurrentOrientationSameWithDesignedOne();
    static DevicePerformance getDevicePerformance();
    // The tier rule over given hardware facts.
    static DevicePerformance getDevicePerformance(int cores, int mhz);

    static engine::ScreenOrientation screenOrientation() { return state().screenOrientation; }
    static float orientedDesignWidth() { return state().orientedDesignWidth; }
    static float orientedDesignHeight() { return state().orientedDesignHeight; }
    static float orientedDesignAspect() { return state().orientedDesignAspect; }
    static float expandedWidth() { return state().expandedWidth; }
    static float expandedHeight() { return state().expandedHeight; }
    static float matchedWidthWidth() { return state().matchedWidthWidth; }
    static float matchedWidthHeight() { return state().matchedWidthHeight; }
    static float matchedHeightWidth() { return state().matchedHeightWidth; }
    static float matchedHeightHeight() { return state().matchedHeightHeight; }
    static int screenWidth() { return state().screenWidth; }
    static int screenHeight() { return state().screenHeight; }
    static float screenAspect() { return state().screenAspect; }

private:
    static void initScreenSize();
    static void initOrientedDesignSize();

    // Held by the running engine's world: a fresh engine starts with every value zero.
    struct Profile {
        engine::ScreenOrientation screenOrientation{};
        float orientedDesignWidth = 0, orientedDesignHeight = 0, orientedDesignAspect = 0;
        float expandedWidth = 0, expandedHeight = 0;
        float matchedWidthWidth = 0, matchedWidthHeight = 0;
        float matchedHeightWidth = 0, matchedHeightHeight = 0;
        int screenWidth = 0, screenHeight = 0;
        float screenAspect = 0;
    };
    static Profile& state();
};

}  // namespace game
