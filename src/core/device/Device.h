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

    static engine::ScreenOrientation screenOrientation() { return sScreenOrientation; }
    static float orientedDesignWidth() { return sOrientedDesignWidth; }
    static float orientedDesignHeight() { return sOrientedDesignHeight; }
    static float orientedDesignAspect() { return sOrientedDesignAspect; }
    static float expandedWidth() { return sExpandedWidth; }
    static float expandedHeight() { return sExpandedHeight; }
    static float matchedWidthWidth() { return sMatchedWidthWidth; }
    static float matchedWidthHeight() { return sMatchedWidthHeight; }
    static float matchedHeightWidth() { return sMatchedHeightWidth; }
    static float matchedHeightHeight() { return sMatchedHeightHeight; }
    static int screenWidth() { return sScreenWidth; }
    static int screenHeight() { return sScreenHeight; }
    static float screenAspect() { return sScreenAspect; }

private:
    static void initScreenSize();
    static void initOrientedDesignSize();

    static inline engine::ScreenOrientation sScreenOrientation{};
    static inline float sOrientedDesignWidth = 0, sOrientedDesignHeight = 0, sOrientedDesignAspect = 0;
    static inline float sExpandedWidth = 0, sExpandedHeight = 0;
    static inline float sMatchedWidthWidth = 0, sMatchedWidthHeight = 0;
    static inline float sMatchedHeightWidth = 0, sMatchedHeightHeight = 0;
    static inline int sScreenWidth = 0, sScreenHeight = 0;
    static inline float sScreenAspect = 0;
};

}  // namespace game
