// A battle frame of the game in the window: the game-play scene with the battle scene over it, 6 heroes
// against 60 enemies fighting, 200 skill blasts standing on the field and the HUD, from the frame's
// start to the window's present. Budget: 2 ms of the main thread a frame. The floor is the same world's
// frame headless, where nothing is drawn: what the fight costs before the window.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/Scenes.h"
#include "src/startup/SceneTransition.h"

namespace {

constexpr double kFrame = 1.0 / 120.0;
constexpr int kHeroes = 6;
constexpr int kEnemies = 60;
constexpr int kBlasts = 200;

struct Prefs {
    Prefs() { engine::PlayerPrefs::openInMemory(); }
    ~Prefs() { engine::PlayerPrefs::close(); }
};

// Builds the fight in the running engine; the caller steps it.
void buildFight(engine::Engine& engine) {
    engine::Random::initState(5);
    engine::Screen::setSize(1080, 1920);
    engine::Texts::load(engine::Texts::defaultFile());
    game::registerScenes();
    engine::SceneManager::loadScene(game::SceneTransition::SCENE_GAME_PLAY);
    for (int i = 0; i < 240; ++i) engine.step(kFrame);
    game::GcQuorl* run = game::GcQuorl::instance();
    for (int i = 0; i < kHeroes; ++i) run->player()->addHero(game::PersistenceAsset::instance().getHero(i % 2 ? 8 : 6), 1);
    // Heroes that neither fall nor win: the frame stays a full one.
    for (const auto& hero : run->player()->listHero) hero->maxHp = hero->hp = 1e9f;
    game::GcBattle::fight(1001, {}, false, game::GcBattle::BATTLE_DURATION, game::BattleType::None);
    for (int i = 0; i < 240 && !(game::GcBattle::instance() && game::GcBattle::instance()->isPlay()); ++i) engine.step(kFrame);
    game::GcBattle* battle = game::GcBattle::instance();
    // The battle refills the party from its stats, which undoes the hp above: set it again now.
    for (game::RHero* hero : battle->listHero()) hero->maxHp = hero->hp = 1e9f;
    // Enemies that do not fall either: the boss and 59 more.
    battle->mainEnemy()->maxHp = battle->mainEnemy()->hp = 1e12f;
    for (int i = 1; i < kEnemies; ++i)
        if (game::Enemy* enemy = game::EnemyManager::instance()->spawnEnemy(
                run->player(), 1, 1 + i % 3, battle->enemyContainer,
                {engine::Random::range(-1.0f, 5.0f), engine::Random::range(-4.0f, -2.0f), 0}))
            enemy->maxHp = enemy->hp = 1e12f;
    game::HeroBattleToon* caster = run->player()->listHero.front()->heroBattleToon();
    for (int i = 0; i < kBlasts; ++i)
        if (auto* blast = game::ProjectilePooler::instance()->pullExplosion(
                caster, 1, {engine::Random::range(-5.0f, 5.0f), engine::Random::range(-5.0f, 1.0f), 0}))
            blast->setLifetime(1e6f);
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
}

// What stood on the field at the end, so a fight that ended early cannot pass for a cheap frame.
void countFight(benchmark::State& state) {
    game::GcBattle* battle = game::GcBattle::instance();
    state.counters["heroes"] = battle ? static_cast<double>(battle->listHero().size()) : 0;
    state.counters["enemies"] = game::EnemyManager::instance() ? static_cast<double>(game::EnemyManager::instance()->listEnemy().size()) : 0;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_BattleFrameInTheWindow(benchmark::State& state) {
    if (!engine::sdlDisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Prefs prefs;
    engine::SdlBackendOptions options;
    options.hidden = true;
    options.targetFrameRate = 0;
    auto owned = std::make_unique<engine::SdlBackend>(options);
    engine::SdlBackend* backend = owned.get();
    engine::Engine engine(std::move(owned));
    buildFight(engine);
    const double start = threadCpuSeconds();
    for (auto _ : state) engine.step(kFrame);
    state.counters["main_cpu_ms"] =
        benchmark::Counter((threadCpuSeconds() - start) * 1000, benchmark::Counter::kAvgIterations);
    state.SetLabel(backend->rendererName());
    countFight(state);
}
BENCHMARK(BM_BattleFrameInTheWindow)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_BattleFrameHeadlessFloor(benchmark::State& state) {
    Prefs prefs;
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>(kFrame));
    buildFight(engine);
    const double start = threadCpuSeconds();
    for (auto _ : state) engine.step(kFrame);
    state.counters["main_cpu_ms"] =
        benchmark::Counter((threadCpuSeconds() - start) * 1000, benchmark::Counter::kAvgIterations);
    countFight(state);
}
BENCHMARK(BM_BattleFrameHeadlessFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
