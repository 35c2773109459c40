#pragma once
// The display as the game sees it. The backend reports size, safe area and device pose;
// the game requests an orientation and a sleep time-out.
#include "engine/core/MathTypes.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    // Pixels; the safe area follows the full screen until one is set.
    static void setSize(int width, int height);

    static float dpi();
    static void setDpi(float dpi);

    static Rect safeArea();  // pixels, origin bottom left
    static void setSafeArea(Rect area);
    static void resetSafeArea();

    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);

    static DeviceOrientation deviceOrientation();
    static void setDeviceOrientation(DeviceOrientation orientation);

    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
};

}  // namespace engine
