// One battle frame (the engine's whole frame: routines, figures and their events, the run clock's
// per-frame actions) of heroes against ten times as many enemies, every unit walking or attacking with
// two status effects running (an endless attack-speed buff and an endless burn ticking once a second).
// Target: 6 against 60 (66 units) in at most 250 us, the cost linear in the number of units (132, 264).
//
// And a whole board battle of the game, simulated headless as fast as the machine goes: the game-play scene,
// the battle scene loaded on top of it, two heroes against an elite and its minions, from the entry call to
// the end. Target: at least 1,000 times faster than the battle's own time on the run clock. Its floor is the
// same number of frames of the game-play scene with no battle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/battle/GcBattle.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/Scenes.h"
#include "src/board/run/SceneTransition.h"
#include "tests/battle/SandboxUnit.h"

using battletest::SandboxUnit;

namespace {

constexpr double kFrame = 1.0 / 120.0;

struct Battle {
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
    std::vector<SandboxUnit*> heroes, enemies;

    explicit Battle(int heroCount) {
        engine::Random::initState(7);
        engine::Texts::load(engine::Texts::defaultFile());
        engine::GameObject::create("Run")->addComponent<game::GcQuorl>()->hasSceneRollingDice = false;
        for (int i = 0; i < 150; ++i) engine->step(kFrame);  // the run's start and the clock's first wait
        for (int i = 0; i < heroCount; ++i)
            heroes.push_back(SandboxUnit::make("Hero" + std::to_string(i), -static_cast<float>(i % 6), false));
        for (int i = 0; i < heroCount * 10; ++i)
            enemies.push_back(SandboxUnit::make("Enemy" + std::to_string(i), 6 + static_cast<float>(i % 12), true));
        for (std::size_t i = 0; i < heroes.size(); ++i) heroes[i]->opponent = enemies[i * 10];
        for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i]->opponent = heroes[i % heroes.size()];
        for (SandboxUnit* u : all()) {
            u->baseHp = 1e12f;
            u->baseAttack = 1;
            u->setData();
        }
        for (SandboxUnit* u : all()) {
            u->applyEffectNoStack(game::EffectType::AtkSpeedBuff, 0.2f, -1, nullptr);
            u->applyEffectNoStack(game::EffectType::Burn, 1, -1, u->opponent);
        }
        for (int i = 0; i < 240; ++i) engine->step(kFrame);  // into the fight
    }
    std::vector<SandboxUnit*> all() const {
        std::vector<SandboxUnit*> v = heroes;
        v.insert(v.end(), enemies.begin(), enemies.end());
        return v;
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.engine->step(kFrame);
    const auto units = static_cast<double>(battle.heroes.size() + battle.enemies.size());
    state.counters["units"] = units;
    double hits = 0, ticks = 0;
    for (SandboxUnit* u : battle.all()) {
        hits += u->hitsDealt;
        ticks += static_cast<double>(u->damageTaken.size());
    }
    // Work done, so a frame that stopped fighting cannot pass for a fast one.
    state.counters["hits"] = hits;
    state.counters["damage_taken"] = ticks;
    state.counters["per_unit"] = benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrame)->Arg(6)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

// The run stores its first-game flag: the world needs a store, opened before the engine.
struct Prefs {
    Prefs() { engine::PlayerPrefs::openInMemory(); }
    ~Prefs() { engine::PlayerPrefs::close(); }
};

struct Run {
    Prefs prefs;
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
    game::GcQuorl* run = nullptr;

    Run() {
        engine::Random::initState(11);
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        game::registerScenes();
        engine::SceneManager::loadScene(game::SceneTransition::SCENE_GAME_PLAY);
        for (int i = 0; i < 240; ++i) engine->step(kFrame);
        run = game::GcQuorl::instance();
        for (int id : {6, 8}) run->player()->addHero(game::PersistenceAsset::instance().getHero(id), 1);
    }
};

constexpr int kMaxBattleFrames = 120 * 150;

void BM_BoardBattle(benchmark::State& state) {
    double battleSeconds = 0, wallSeconds = 0;
    long frames = 0;
    int won = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Run>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const float clockAtStart = world->run->time();
        game::GcBattle::fight(101, {}, false, game::GcBattle::BATTLE_DURATION, game::BattleType::None);
        game::GcBattle* battle = nullptr;
        for (int i = 0; i < kMaxBattleFrames; ++i, ++frames) {
            world->engine->step(kFrame);
            battle = game::GcBattle::instance();
            if (battle && battle->isEnd()) break;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        battleSeconds += world->run->time() - clockAtStart;
        won += battle && battle->battleResult() == game::GameResult::Win;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["battle_run_clock_s"] = battleSeconds / static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wallSeconds > 0 ? battleSeconds / wallSeconds : 0;
    state.counters["won"] = won;
}
BENCHMARK(BM_BoardBattle)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same frames of the game-play scene without a battle: what the engine and the board cost alone.
void BM_BoardBattleFloor(benchmark::State& state) {
    constexpr int kFrames = 120 * 12;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Run>();
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) world->engine->step(kFrame);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_BoardBattleFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
