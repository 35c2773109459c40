// One battle frame (the engine's whole frame: routines, figures and their events, the run clock's
// per-frame actions) of heroes against ten times as many enemies, every unit walking or attacking with
// two status effects running (an endless attack-speed buff and an endless burn ticking once a second).
// Target: 6 against 60 (66 units) in at most 250 us, the cost linear in the number of units (132, 264).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "src/board/run/GcQuorl.h"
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

}  // namespace

BENCHMARK_MAIN();
