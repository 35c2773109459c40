// Opening a cached popup (activation, blocker, dim background, sibling order, its timed tasks) and stepping
// the frame that first draws it. Target: at most 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/scenes/demos/PopupDemoScene.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace {

struct World {
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    game::CanvasGlobal* global = nullptr;

    World() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        game::registerScenes();
        global = game::scenekit::buildCanvasGlobal()->getComponent<game::CanvasGlobal>();
        game::scenekit::localCanvas("SceneCanvas", 0);
        frame();
    }
    void frame() { engine.step(1.0 / 120.0); }
};

void BM_OpenCachedPopupAndDrawItsFirstFrame(benchmark::State& state) {
    World world;
    // Made once and cached (it deactivates on hide).
    game::Popup* popup = world.global->showPopup<game::Popup>(game::PopupDemo::kFirstWindowId);
    popup->closeWithoutAnimation();
    for (int i = 0; i < 3; ++i) world.frame();
    for (auto _ : state) {
        game::Popup* shown = world.global->showPopup<game::Popup>(game::PopupDemo::kFirstWindowId);
        world.frame();
        benchmark::DoNotOptimize(shown);
        state.PauseTiming();
        shown->Close();
        world.frame();
        world.frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCachedPopupAndDrawItsFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
