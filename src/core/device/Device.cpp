#include "src/core/device/Device.h"

#include <algorithm>

#include "engine/platform/SystemInfo.h"
#include "src/core/services/GameServices.h"

namespace game {
namespace {
bool isLandscape(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}
}  // namespace

Device::Profile& Device::state() { return GameServices::current().get<Profile>(); }

void Device::setScreenOrientation(engine::ScreenOrientation orientation) {
    engine::Screen::setOrientation(orientation);
    state().screenOrientation = orientation;
    initScreenSize();
    initOrientedDesignSize();
    initAdaptiveSizes();
}

void Device::initScreenSize() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Sides sorted by the orientation, so it does not matter whether the platform has turned the screen yet.
    if (isOrientationPortrait()) {
        state().screenWidth = std::min(w, h);
        state().screenHeight = std::max(w, h);
    } else {
        state().screenWidth = std::max(w, h);
        state().screenHeight = std::min(w, h);
    }
    state().screenAspect = static_cast<float>(state().screenWidth) / static_cast<float>(state().screenHeight);
}

void Device::initOrientedDesignSize() {
    if (isLandscape(state().screenOrientation)) {
        state().orientedDesignWidth = DESIGN_HEIGHT;
        state().orientedDesignHeight = DESIGN_WIDTH;
    } else {
        state().orientedDesignWidth = DESIGN_WIDTH;
        state().orientedDesignHeight = DESIGN_HEIGHT;
    }
    state().orientedDesignAspect = state().orientedDesignWidth / state().orientedDesignHeight;
}

void Device::initAdaptiveSizes() {
    if (state().screenAspect < state().orientedDesignAspect) {
        state().expandedWidth = state().orientedDesignWidth;
        state().expandedHeight = state().orientedDesignWidth / state().screenAspect;
    } else {
        state().expandedHeight = state().orientedDesignHeight;
        state().expandedWidth = state().orientedDesignHeight * state().screenAspect;
    }
    state().matchedWidthWidth = state().orientedDesignWidth;
    state().matchedWidthHeight = state().orientedDesignWidth / state().screenAspect;
    state().matchedHeightHeight = state().orientedDesignHeight;
    state().matchedHeightWidth = state().orientedDesignHeight * state().screenAspect;
}

bool Device::isOrientationPortrait() {
    return state().screenOrientation == engine::ScreenOrientation::Portrait ||
           state().screenOrientation == engine::ScreenOrientation::PortraitUpsideDown;
}

bool Device::isCurrentOrientationSameWithDesignedOne() {
    if (designOrientation == engine::ScreenOrientation::Portrait) return isOrientationPortrait();
    return isLandscape(state().screenOrientation);
}

Device::DevicePerformance Device::getDevicePerformance() {
    return getDevicePerformance(engine::SystemInfo::processorCount(), engine::SystemInfo::processorFrequency());
}

Device::DevicePerformance Device::getDevicePerformance(int cores, int mhz) {
    if (cores > 4 || (cores == 4 && mhz > 1700)) return mhz >= 2000 ? DevicePerformance::XHigh : DevicePerformance::High;
    if (cores <= 2 && mhz <= 2000) return DevicePerformance::Low;
    return mhz >= 1400 ? DevicePerformance::Medium : DevicePerformance::Low;
}

}  // namespace game
