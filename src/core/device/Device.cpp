#include "src/core/device/Device.h"

#include <algorithm>

#include "engine/platform/SystemInfo.h"

namespace game {
namespace {
bool isLandscape(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}
}  // namespace

void Device::setScreenOrientation(engine::ScreenOrientation orientation) {
    engine::Screen::setOrientation(orientation);
    sScreenOrientation = orientation;
    initScreenSize();
    initOrientedDesignSize();
    initAdaptiveSizes();
}

void Device::initScreenSize() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Sides sorted by the orientation, so it does not matter whether the platform has turned the screen yet.
    if (isOrientationPortrait()) {
        sScreenWidth = std::min(w, h);
        sScreenHeight = std::max(w, h);
    } else {
        sScreenWidth = std::max(w, h);
        sScreenHeight = std::min(w, h);
    }
    sScreenAspect = static_cast<float>(sScreenWidth) / static_cast<float>(sScreenHeight);
}

void Device::initOrientedDesignSize() {
    if (isLandscape(sScreenOrientation)) {
        sOrientedDesignWidth = DESIGN_HEIGHT;
        sOrientedDesignHeight = DESIGN_WIDTH;
    } else {
        sOrientedDesignWidth = DESIGN_WIDTH;
        sOrientedDesignHeight = DESIGN_HEIGHT;
    }
    sOrientedDesignAspect = sOrientedDesignWidth / sOrientedDesignHeight;
}

void Device::initAdaptiveSizes() {
    if (sScreenAspect < sOrientedDesignAspect) {
        sExpandedWidth = sOrientedDesignWidth;
        sExpandedHeight = sOrientedDesignWidth / sScreenAspect;
    } else {
        sExpandedHeight = sOrientedDesignHeight;
        sExpandedWidth = sOrientedDesignHeight * sScreenAspect;
    }
    sMatchedWidthWidth = sOrientedDesignWidth;
    sMatchedWidthHeight = sOrientedDesignWidth / sScreenAspect;
    sMatchedHeightHeight = sOrientedDesignHeight;
    sMatchedHeightWidth = sOrientedDesignHeight * sScreenAspect;
}

bool Device::isOrientationPortrait() {
    return sScreenOrientation == engine::ScreenOrientation::Portrait ||
           sScreenOrientation == engine::ScreenOrientation::PortraitUpsideDown;
}

bool Device::isCurrentOrientationSameWithDesignedOne() {
    if (designOrientation == engine::ScreenOrientation::Portrait) return isOrientationPortrait();
    return isLandscape(sScreenOrientation);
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
