#pragma once
// A headless world for the data modules: a fresh in-memory store, the clock on Monday 2026-06-01 10:00,
// every registered module initialised as at start-up, and the error log captured.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/DataEvents.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/startup/StartupModules.h"
#include "src/ui/toast/Toast.h"

namespace datatest {

using engine::DateTime;
using engine::TimeSpan;

// The start-up steps of the data modules, in start-up order. A test of the bare stores passes the modules
// whose keys its own stores stand in for, so that those modules do not write them first.
inline void startModules(std::initializer_list<const game::IHelperInit*> standIns = {}) {
    game::GameSettings::init();
    game::StaminaHelper::init();
    game::UserAccount::initMainUser();
    for (game::IHelperInit* module : game::startupModules())
        if (std::find(standIns.begin(), standIns.end(), module) == standIns.end()) module->init();
    game::TimedRewardLimits::lateInit();
}

class DataTest : public engine::testing::EngineFixture {
protected:
    DataTest() : DataTest(true) {}
    explicit DataTest(bool startNow) {
        engine::Debug::setEnabled(false);
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error) errors.emplace_back(line);
        });
        engine::Texts::load(engine::Texts::defaultFile());
        if (startNow) startModules();
        errors.clear();
    }
    ~DataTest() override {
        engine::Debug::setSink(nullptr);
        engine::Debug::setEnabled(true);
    }

    static void setNow(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { engine::Clock::setNow(DateTime(y, mo, d, h, mi, s)); }
    static void advance(TimeSpan span) { engine::Clock::advance(span); }
    static void advanceHours(double hours) { engine::Clock::advance(TimeSpan::fromHours(hours)); }

    std::vector<std::string> errors;
};

// Counts the raises of one event on the bus while alive.
template <class E>
class EventCounter : public game::IEventListener<E> {
public:
    EventCounter() { game::EventManager::AddListener<E>(this); }
    void OnEvent(E) override { ++count; }
    int count = 0;
};

// Counts the requests a module makes of the UI framework while alive.
template <class E>
class RequestCounter {
public:
    RequestCounter() : mId(game::DataEvents::listen<E>([this](const E&) { ++count; })) {}
    ~RequestCounter() { game::DataEvents::unlisten<E>(mId); }
    int count = 0;

private:
    game::DataEvents::ListenerId mId;
};

}  // namespace datatest
