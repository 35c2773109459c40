// Resident memory of whole autoplay sessions, headless (the first launch, the runs, the lobby and the shop,
// until the autoplay ends by itself): the process's peak after one session (VmHWM, MiB; bar 100), then the
// resident size after the first and after the last of fifty sessions in a row in one process, each in a
// fresh world from a first launch, so that the same work repeats and any growth is memory kept between
// them (bar 5 %). Part of that growth is the allocator's own cache of freed blocks filling over the first
// sessions (bounded: at most seven blocks a size), so the row also gives the growth over fifty sessions
// after ten have let it settle, where memory kept per session shows alone. The floor steps an empty world
// for as many frames as a session took.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebRequest.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/testing/TempFolder.h"
#include "src/scenes/Scenes.h"

namespace {

constexpr double kFrame = 1.0 / 120.0;
// An hour of game time (a session plays about eleven minutes): one still playing then is broken.
constexpr int kFrameLimit = 120 * 3600;
constexpr int kSessionsInARow = 50;
constexpr int kSettlingSessions = 10;

// A /proc/self/status field in MiB (VmHWM: the peak, VmRSS: now).
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kib = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Resident size once the allocator has handed back what it keeps free, so that what is left is in use.
double residentMiB() {
    malloc_trim(0);
    return statusMiB("VmRSS");
}

struct Launch {
    engine::testing::TempFolder data;  // the simulated store's file and downloads land here
    std::string playerData = engine::Application::persistentDataPath();
    Launch() {
        engine::Application::setPersistentDataPath(data.path().string());
        engine::PlayerPrefs::open((data / "prefs.db").string());
    }
    ~Launch() {
        engine::PlayerPrefs::close();
        engine::Application::setPersistentDataPath(playerData);
    }
};

// Frames of one session from a first launch until the autoplay has ended it.
int playSession() {
    Launch launch;
    engine::Application::clearQuitRequest();
    engine::Random::initState(1);
    int frames = 0;
    {
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        engine::Texts::load(engine::Texts::defaultFile());
        game::registerScenes();
        engine::SceneManager::loadScene(game::startSceneName());
        app::Autoplay::start([](const std::string&) {}, true);
        // As the program runs it: frame after frame until the autoplay asks to quit.
        engine.run(kFrameLimit);
        frames = engine.quitRequested() ? static_cast<int>(engine::Time::frameCount()) : kFrameLimit;
        engine.shutdown();
        engine::WebRequest::shutdown();
    }
    engine::Application::clearQuitRequest();
    return frames;
}

int& framesOfASession() {
    static int frames = 0;  // measured by the session's benchmark, read by the floor's
    return frames;
}

void quiet(benchmark::State& state, int (*body)(), int times) {
    engine::Screen::setSize(1080, 1920);
    engine::Debug::setEnabled(false);
    int frames = 0;
    for (int i = 0; i < times; ++i) frames = body();
    engine::Debug::setEnabled(true);
    if (frames >= kFrameLimit) state.SkipWithError("the session did not end by itself");
    framesOfASession() = frames;
}

void BM_SessionPeak(benchmark::State& state) {
    for (auto _ : state) quiet(state, playSession, 1);
    state.counters["game_s"] = framesOfASession() * kFrame;
    state.counters["peak_MiB"] = statusMiB("VmHWM");
    state.counters["resident_MiB"] = residentMiB();
}
BENCHMARK(BM_SessionPeak)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SessionsInARow(benchmark::State& state) {
    double first = 0, last = 0, settled = 0, settledLast = 0;
    for (auto _ : state) {
        quiet(state, playSession, 1);
        first = residentMiB();
        quiet(state, playSession, kSettlingSessions - 1);
        settled = residentMiB();
        quiet(state, playSession, kSessionsInARow - kSettlingSessions);
        last = residentMiB();
        quiet(state, playSession, kSettlingSessions);
        settledLast = residentMiB();
    }
    const auto growth = [](double from, double to) { return from > 0 ? (to - from) / from * 100.0 : 0; };
    state.counters["sessions"] = kSessionsInARow;
    state.counters["after_first_MiB"] = first;
    state.counters["after_last_MiB"] = last;
    state.counters["growth_pct"] = growth(first, last);
    state.counters["settled_growth_pct"] = growth(settled, settledLast);
    state.counters["peak_MiB"] = statusMiB("VmHWM");
}
BENCHMARK(BM_SessionsInARow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SessionFloor(benchmark::State& state) {
    const int frames = framesOfASession() > 0 ? framesOfASession() : 120 * 60;
    for (auto _ : state) {
        Launch launch;
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        for (int i = 0; i < frames; ++i) engine.step(kFrame);
        engine.shutdown();
    }
    state.counters["resident_MiB"] = residentMiB();
}
BENCHMARK(BM_SessionFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
