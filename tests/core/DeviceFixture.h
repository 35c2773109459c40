#pragma once
// A headless world whose screen (a platform fact, outside the world) is put back to a 1080 x 1920 portrait
// handset after each test, and whose log lines are collected instead of printed.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/device/Device.h"

namespace coretest {

class DeviceFixture : public engine::testing::EngineFixture {
protected:
    DeviceFixture() {
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) { logs.emplace_back(type, line); });
        engine::Debug::setEnabled(false);
    }
    ~DeviceFixture() override {
        engine::Debug::setSink({});
        engine::Debug::setEnabled(true);
        engine::Screen::setSize(1080, 1920);
        engine::Screen::resetSafeArea();
        engine::Screen::setDeviceOrientation(engine::DeviceOrientation::Unknown);
        engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    }

    // Sets the screen and applies portrait, as start-up does.
    static void portraitScreen(int w, int h) {
        engine::Screen::setSize(w, h);
        game::Device::setScreenOrientation(engine::ScreenOrientation::Portrait);
    }
    int count(engine::LogType type) const {
        int n = 0;
        for (const auto& entry : logs) n += entry.first == type;
        return n;
    }
    bool logged(const std::string& part) const {
        for (const auto& entry : logs)
            if (entry.second.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<engine::LogType, std::string>> logs;
};

}  // namespace coretest
