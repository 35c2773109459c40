// A battle frame of the game in the window: the game-play scene with the battle scene over it, 6 heroes
// against 60 enemies fighting, 200 skill blasts standing on the field and the HUD, from the frame's
// start to the window's present. Budget: 2 ms of the main thread a frame. The floor is the same world's
// frame headless, where nothing is drawn: what the fight costs before the window.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>

#include "bench/BattleWorld.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"

namespace {

using battleworld::kFrame;
using battleworld::Prefs;
constexpr int kEnemies = 60;
constexpr int kBlasts = 200;

// Builds the fight in the running engine; the caller steps it.
void buildFight(engine::Engine& engine) {
    // Six different heroes: the party keeps one of each, so the same hero twice would be one.
    const std::vector<int> heroes{6, 8, 2, 3, 7, 10};
    game::GcBattle* battle = battleworld::startBossBattle(engine, heroes, game::GcBattle::BATTLE_DURATION);
    // Enemies that do not fall either: the boss and 59 more.
    battle->mainEnemy()->maxHp = battle->mainEnemy()->hp = 1e12f;
    battleworld::spawnEnemies(
        battle, kEnemies - 1, [](int i) { return 1 + (i + 1) % 3; },
        [](int) { return engine::Vector3{engine::Random::range(-1.0f, 5.0f), engine::Random::range(-4.0f, -2.0f), 0}; },
        1e12f);
    game::HeroBattleToon* caster = game::GcQuorl::instance()->player()->listHero.front()->heroBattleToon();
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
