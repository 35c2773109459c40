/*
 * Holds the display's state in process-wide variables that the setters write and the getters read
 * back; no setter here calls on to a window or device. Bad sizes are clamped, bad densities and
 * orientations are ignored, and the safe area and sleep time-out are stored as given.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {
int gWidth = 1080;
int gHeight = 1920;
float gDpi = 160.0f;
std::optional<Rect> gSafeArea;
ScreenOrientation gOrientation = ScreenOrientation::Portrait;
DeviceOrientation gDeviceOrientation = DeviceOrientation::Unknown;  // a desktop has no pose sensor
int gSleepTimeout = SleepTimeout::SystemSetting;

// Relies on the enum's values running without gaps from 1 to 5; a new orientation needs the bound
// moved, or setOrientation will ignore it.
bool isValid(ScreenOrientation o) {
    int code = static_cast<int>(o);
    return code >= 1 && code <= 5;
}
bool isValid(DeviceOrientation o) {
    int code = static_cast<int>(o);
    return code >= 0 && code <= 6;
}
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::setSize(int width, int height) {
    // At least one pixel each way: setSize(0, -5) gives 1 by 1, so an aspect ratio never divides
    // by zero.
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

float Screen::dpi() { return gDpi; }
// Zero, negative and NaN all fail the comparison and keep the old value.
void Screen::setDpi(float dpi) { gDpi = dpi > 0 ? dpi : gDpi; }

Rect Screen::safeArea() {
    // An area once set does not follow later setSize calls until resetSafeArea.
    if (gSafeArea) return *gSafeArea;
    return {0, 0, static_cast<float>(gWidth), static_cast<float>(gHeight)};
}
void Screen::setSafeArea(Rect area) { gSafeArea = area; }
void Screen::resetSafeArea() { gSafeArea.reset(); }

ScreenOrientation Screen::orientation() { return gOrientation; }
void Screen::setOrientation(ScreenOrientation orientation) {
    // Auto-rotation on a desktop has no sensor to follow, so the current pose stands for the request.
    if (isValid(orientation)) gOrientation = orientation;
}

DeviceOrientation Screen::deviceOrientation() { return gDeviceOrientation; }
void Screen::setDeviceOrientation(DeviceOrientation orientation) {
    if (isValid(orientation)) gDeviceOrientation = orientation;
}

int Screen::sleepTimeout() { return gSleepTimeout; }
void Screen::setSleepTimeout(int timeout) { gSleepTimeout = timeout; }

}  // namespace engine
