// One frame of the game-play scene while the token walks, with 40 tiles and their event objects on the
// board. Target: at most 50 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/Round.h"
#include "src/board/map/Tile.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/run/GcQuorl.h"
#include "src/scenes/Scenes.h"
#include "src/board/run/SceneTransition.h"

namespace {

constexpr int kTiles = 40;

// The first roll stores the first-game flag: the world needs a store, opened before the engine.
struct Prefs {
    Prefs() { engine::PlayerPrefs::openInMemory(); }
    ~Prefs() { engine::PlayerPrefs::close(); }
};

struct World {
    Prefs prefs;
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    game::GcQuorl* run = nullptr;
    game::UiRollingDice* dice = nullptr;

    World() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        game::registerScenes();
        engine::SceneManager::loadScene(game::SceneTransition::SCENE_GAME_PLAY);
        for (int i = 0; i < 240; ++i) frame();
        run = game::GcQuorl::instance();
        dice = game::UiRollingDice::instance();
        // Coins on every landing: the walk goes on without battles.
        run->testTile = true;
        run->tileEventForTest = game::TileEvent::Coin;
        game::Round* round = run->stageMap()->getReachedRound();
        // The round's own tiles, and more of the same presentation up to 40.
        for (int i = round->tileCount(); i < kTiles; ++i) {
            engine::GameObject* extra = engine::GameObject::create("ExtraTile", round->board.get());
            extra->transform()->setLocalPosition({0.1f * static_cast<float>(i), 5, 0});
            extra->addComponent<engine::SpriteRenderer>()->setSprite(engine::Sprite::placeholder("tile", {160, 160}));
            engine::GameObject* event = engine::GameObject::create("Event", extra->transform());
            event->addComponent<engine::SpriteRenderer>()->setSprite(engine::Sprite::placeholder("event", {110, 110}));
        }
    }
    void frame() { engine.step(1.0 / 120.0); }
    // Rolls of 3 from the start, the token set back before the round's end: the board walks for ever.
    int rollWhenReady() {
        if (!dice->isActive() || run->isPaused()) return 0;
        game::StageMap* map = run->stageMap();
        game::Round* round = map->getReachedRound();
        game::HeroMapController* token = map->heroInMap();
        if (round->indexOf(token->currentTargetTile()) >= 9) {
            token->setTargetTile(round->tileAt(0));
            token->transform()->setPosition(round->tileAt(0)->transform()->position());
        }
        dice->setDiceResultManually(3);
        dice->onClickRoll();
        return 1;
    }
};

void BM_BoardFrameDuringAWalk(benchmark::State& state) {
    World world;
    int rolls = 0;
    for (auto _ : state) {
        rolls += world.rollWhenReady();
        world.frame();
    }
    state.counters["rolls"] = rolls;
}
BENCHMARK(BM_BoardFrameDuringAWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
