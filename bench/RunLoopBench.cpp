// A whole first stage played by the autoplay, headless, from the loading screen through the start pick, the
// rounds with their wheels and intros, the battles and the result, to the lobby it leads back to. Reported
// as game seconds per wall second (the target is at least 500 times real time). The floor steps an
// empty world for as many frames as the run took.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/scenes/Scenes.h"
#include "src/board/run/SceneTransition.h"

namespace {

constexpr double kFrame = 1.0 / 120.0;
// Ten minutes of game time: a run that has not reached the lobby by then is a broken run, not a slow one.
constexpr int kFrameLimit = 120 * 600;

struct Prefs {
    Prefs() { engine::PlayerPrefs::openInMemory(); }
    ~Prefs() { engine::PlayerPrefs::close(); }
};

bool inScene(const char* name) {
    engine::Scene* active = engine::SceneManager::getActiveScene();
    return active && active->name() == name;
}

// Frames from the loading screen until the run's result has led back to the lobby.
int playStageOne() {
    Prefs prefs;
    engine::Application::clearQuitRequest();
    engine::Random::initState(1);
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    engine::Texts::load(engine::Texts::defaultFile());
    game::registerScenes();
    engine::SceneManager::loadScene(game::startSceneName());
    app::Autoplay::start([](const std::string&) {}, true);
    bool played = false;
    int frames = 0;
    for (; frames < kFrameLimit; ++frames) {
        engine.step(kFrame);
        played = played || inScene(game::SceneTransition::SCENE_GAME_PLAY);
        if (played && inScene(game::SceneTransition::SCENE_LOBBY)) break;
    }
    engine.shutdown();
    engine::Application::clearQuitRequest();
    return frames;
}

int& framesOfARun() {
    static int frames = 0;  // measured by the run's benchmark, read by the floor's
    return frames;
}

void BM_StageOneRun(benchmark::State& state) {
    engine::Screen::setSize(1080, 1920);
    engine::Debug::setEnabled(false);
    int frames = 0;
    for (auto _ : state) frames = playStageOne();
    engine::Debug::setEnabled(true);
    if (frames >= kFrameLimit) state.SkipWithError("the run did not reach the lobby");
    framesOfARun() = frames;
    state.counters["game_s"] = frames * kFrame;
    state.counters["x_real_time"] = benchmark::Counter(frames * kFrame * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageOneRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StageOneRunFloor(benchmark::State& state) {
    const int frames = framesOfARun() > 0 ? framesOfARun() : 120 * 60;
    for (auto _ : state) {
        Prefs prefs;
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        for (int i = 0; i < frames; ++i) engine.step(kFrame);
        engine.shutdown();
    }
    state.counters["x_real_time"] =
        benchmark::Counter(frames * kFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageOneRunFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
