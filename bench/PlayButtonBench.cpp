// From the lobby's play button to the first roll of the die, headless: the stamina paid, the fade out of
// the lobby, the game-play scene loaded, the start heroes claimed and the die rolled. Target: at most
// 300 ms of wall time. Floor: from the same lobby the game-play scene loaded straight away, its heroes
// claimed and the die rolled, with no stamina, fade or transition in between.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/lobby/shell/LobbyMainPanel.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/startup/InitScript.h"
#include "src/board/run/SceneTransition.h"
#include "src/startup/StartupModules.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace {

constexpr int kFrameLimit = 2400;

struct Prefs {
    Prefs() { engine::PlayerPrefs::openInMemory(); }
    ~Prefs() { engine::PlayerPrefs::close(); }
};

// A player past the first run, in the lobby or about to enter the game-play scene.
struct World {
    Prefs prefs;
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};

    World() {
        engine::Debug::setEnabled(false);
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        game::registerScenes();
        game::scenekit::buildCanvasGlobal();
        // The start-up object carries the fade across the switch; the modules are started here instead.
        engine::GameObject::create("InitScript")->addComponent<game::InitScript>(std::vector<game::IHelperInit*>{}, std::nullopt);
        game::GameSettings::init();
        game::StaminaHelper::init();
        game::UserAccount::initMainUser();
        for (game::IHelperInit* module : game::startupModules()) module->init();
        game::TimedRewardLimits::lateInit();
        for (game::IHelperInit* module : game::startupModules()) module->lateInit();
        game::StageHelper::increaseCompleteGameCount();
        game::StaminaHelper::setStamina(30);
    }
    void frame() { engine.step(1.0 / 120.0); }
    void openLobby() {
        engine::SceneManager::loadScene(game::SceneTransition::SCENE_LOBBY);
        for (int i = 0; i < 120; ++i) frame();
    }
    int frames = 0;
    // Steps until the die has been rolled once; false when it never came to a roll.
    bool playToFirstRoll() {
        for (int i = 0; i < kFrameLimit; ++i) {
            frame();
            ++frames;
            game::CanvasGlobal* canvas = game::CanvasGlobal::instance();
            if (canvas && canvas->isAlreadyShown<game::PopupClaimHeroAtStart>()) {
                engine::GameObject* claim = engine::GameObject::find("ButtonClaim");
                if (claim && claim->activeInHierarchy()) claim->getComponent<engine::Button>()->press();
            }
            game::UiRollingDice* dice = game::UiRollingDice::instance();
            game::GcQuorl* run = game::GcQuorl::instance();
            if (dice && dice->isActive() && run && !run->isPaused()) {
                dice->onClickRoll();
                return true;
            }
        }
        return false;
    }
};

void BM_PlayButtonToFirstRoll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->openLobby();
        engine::GameObject* play = engine::GameObject::find("ButtonPlay");
        state.ResumeTiming();
        play->getComponent<engine::Button>()->press();
        if (!world->playToFirstRoll()) state.SkipWithError("no roll after the play button");
        state.PauseTiming();
        state.counters["frames"] = world->frames;
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayButtonToFirstRoll)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlayButtonFloor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->openLobby();
        state.ResumeTiming();
        engine::SceneManager::loadScene(game::SceneTransition::SCENE_GAME_PLAY);
        if (!world->playToFirstRoll()) state.SkipWithError("no roll in the game-play scene");
        state.PauseTiming();
        state.counters["frames"] = world->frames;
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayButtonFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
