// The presentation's share of a battle frame: the game-play scene with the battle scene over it, 6 heroes
// against 60 enemies fighting, headless, once bare (no damage numbers, no reward flights) and once with 60
// damage numbers and 20 coin flights kept alive. The share is the difference of the two; budget 100 us.
// The floor is the same work by the simplest code: 60 numbers risen and faded and 20 flights of 15 icons
// moved along a straight line, in plain arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BattleWorld.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/presentation/DamageNumberDirector.h"
#include "src/battle/presentation/MetaShowVfxReward.h"

namespace {

using battleworld::kFrame;
using battleworld::Prefs;
constexpr int kEnemies = 60;
constexpr std::size_t kNumbers = 60;
constexpr int kFlights = 20;
constexpr int kIconsPerFlight = 15;
constexpr int kBattleSeconds = 1000000;

void buildFight(engine::Engine& engine) {
    // Six different heroes: the party keeps one of each, so the same hero twice would be one.
    const std::vector<int> heroes{6, 8, 2, 3, 7, 10};
    // A time limit far beyond the frames measured: the battle must still be on at the last one.
    game::GcBattle* battle = battleworld::startBossBattle(engine, heroes, kBattleSeconds);
    battle->mainEnemy()->maxHp = battle->mainEnemy()->hp = 1e12f;
    battleworld::spawnEnemies(
        battle, kEnemies - 1, [](int i) { return 1 + (i + 1) % 3; },
        [](int) { return engine::Vector3{engine::Random::range(-1.0f, 5.0f), engine::Random::range(-4.0f, -2.0f), 0}; },
        1e12f);
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
}

// Tops the numbers up to kNumbers and the flights up to kFlights before each frame.
struct Presentation {
    game::DamageNumberDirector* numbers = nullptr;
    std::shared_ptr<int> flying = std::make_shared<int>(0);

    void topUp() {
        const auto& enemies = game::EnemyManager::instance()->listEnemy();
        for (std::size_t i = numbers->liveCount(); i < kNumbers && !enemies.empty(); ++i) {
            game::Enemy* target = enemies[i % enemies.size()].get();
            if (target)
                numbers->showDamage(game::DamageInfo::make(1234, game::Elemental::None).setIsCritical(i % 3 == 0), target,
                                    i % 5 == 0 ? game::EffectType::Burn : game::EffectType::None);
        }
        game::MetaShowVfxReward* rewards = game::MetaShowVfxReward::instance();
        // A flight with no counter to reach calls back at once: start at most kFlights a frame all the same.
        for (int started = 0; *flying < kFlights && started < kFlights; ++started) {
            ++*flying;
            rewards->showReward(game::TypeReward::Coin, 1, {0, 0, 0}, {}, [flying = flying] { --*flying; });
        }
    }
};

void BM_BattleFrame(benchmark::State& state) {
    const bool presented = state.range(0) != 0;
    Prefs prefs;
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>(kFrame));
    buildFight(engine);
    Presentation presentation;
    presentation.numbers = game::DamageNumberDirector::instance();
    // The bare frame has no numbers at all, not even the fight's own.
    if (!presented) presentation.numbers->gameObject()->setActive(false);
    int frames = 0;
    for (auto _ : state) {
        if (presented) presentation.topUp();
        engine.step(kFrame);
        ++frames;
        if (!game::GcBattle::instance() || game::GcBattle::instance()->isEnd()) {
            state.SkipWithError(("the battle ended after " + std::to_string(frames) + " frames").c_str());
            break;
        }
    }
    if (!game::EnemyManager::instance()) return;
    state.counters["numbers"] = static_cast<double>(presented ? presentation.numbers->liveCount() : 0);
    state.counters["flights"] = presented ? *presentation.flying : 0;
    state.counters["enemies"] = static_cast<double>(game::EnemyManager::instance()->listEnemy().size());
    state.counters["heroes"] = static_cast<double>(game::GcBattle::instance()->listHero().size());
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_PresentationFloor(benchmark::State& state) {
    struct Number {
        float x, y, age, alpha;
    };
    struct Icon {
        float fromX, fromY, toX, toY, t;
    };
    std::vector<Number> numbers(kNumbers);
    std::vector<Icon> icons(static_cast<std::size_t>(kFlights * kIconsPerFlight));
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = {static_cast<float>(i), 0, static_cast<float>(i) / 100, 1};
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = {0, 0, -3, 8, static_cast<float>(i) / 400};
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (Number& n : numbers) {
            n.age += dt;
            if (n.age >= 0.8f) n.age = 0;
            n.y = 0.9f * n.age / 0.8f;
            n.alpha = n.age < 0.52f ? 1 : 1 - (n.age - 0.52f) / 0.28f;
        }
        for (Icon& icon : icons) {
            icon.t += dt / 1.2f;
            if (icon.t >= 1) icon.t = 0;
            const float e = icon.t * icon.t;
            benchmark::DoNotOptimize(icon.fromX + (icon.toX - icon.fromX) * e);
            benchmark::DoNotOptimize(icon.fromY + (icon.toY - icon.fromY) * e);
        }
        benchmark::DoNotOptimize(numbers.data());
    }
}
BENCHMARK(BM_PresentationFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
