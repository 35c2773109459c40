// One frame of a boss battle at its busiest: six ranged heroes shooting, the first boss running its
// pattern, forty enemies walking and hitting, and 300 projectiles in flight through the trigger pass (the
// engine's whole frame: routines, figures and their events, tweens, the run clock's per-frame actions).
// Target: at most 300 us. Its floor is the same work done by the simplest code: 47 units stepping toward
// their targets and 300 bullets moving and tested against every unit by distance, in plain arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BattleWorld.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"

namespace {

using battleworld::kFrame;
constexpr int kEnemies = 40;
constexpr int kProjectiles = 300;
constexpr float kEndless = 1e9f;

struct BossBattle {
    battleworld::Prefs prefs;
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
    game::GcBattle* battle = nullptr;
    std::vector<game::Enemy*> enemies;

    BossBattle() {
        // Six heroes that shoot: four of their own class, two plain ranged ones.
        battle = battleworld::startBossBattle(*engine, {1, 4, 6, 9, 15, 18}, game::GcBattle::BATTLE_DURATION);
        enemies = battleworld::spawnEnemies(
            battle, kEnemies, [](int i) { return 1 + i % 16; },
            [](int i) {
                return engine::Vector3{4.0f + static_cast<float>(i % 8) * 0.5f, -2.0f + static_cast<float>(i / 8) * 0.8f, 0};
            },
            kEndless);
        enemies.push_back(battle->mainEnemy());
        battle->mainEnemy()->maxHp = battle->mainEnemy()->hp = kEndless;
        game::GcQuorl* run = game::GcQuorl::instance();
        // Bullets crossing the field high over the units, so that they stay in flight.
        game::HeroBattleToon* shooter = run->player()->listHero.front()->heroBattleToon();
        for (int i = 0; i < kProjectiles; ++i) {
            const engine::Vector3 from{-6.0f + static_cast<float>(i % 30) * 0.4f, 6.0f + static_cast<float>(i / 30) * 0.5f, 0};
            game::CharacterProjectileModel* bullet =
                game::ProjectilePooler::instance()->pullBulletBasic(shooter, from, {from.x + 0.001f, from.y + 1e6f, 0});
            bullet->setLifetime(kEndless);
            bullet->setProjectileSpeed(0.01f);
        }
        for (int i = 0; i < 240; ++i) engine->step(kFrame);  // into the fight
    }
};

void BM_BossBattleFrame(benchmark::State& state) {
    BossBattle world;
    const int liveBefore = game::ProjectilePooler::instance()->liveCount();
    for (auto _ : state) world.engine->step(kFrame);
    game::ProjectilePooler* pooler = game::ProjectilePooler::instance();
    state.counters["projectiles"] = pooler ? pooler->liveCount() : -1;
    state.counters["projectiles_at_start"] = liveBefore;
    state.counters["enemies"] = static_cast<double>(world.enemies.size());
    state.counters["fighting"] = game::GcBattle::instance() && game::GcBattle::instance()->isPlay();
}
// Twenty run-clock seconds of the fight, well inside the battle's time.
BENCHMARK(BM_BossBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(2400);

struct PlainUnit {
    float x, y, hp;
    int target;
};
struct PlainBullet {
    float x, y, dx, dy;
    bool live;
};

void BM_BossBattleFrameFloor(benchmark::State& state) {
    std::vector<PlainUnit> units;
    for (int i = 0; i < 6; ++i) units.push_back({-static_cast<float>(i), 0, 1e9f, 6});
    for (int i = 0; i < kEnemies + 1; ++i) units.push_back({4.0f + static_cast<float>(i % 8), 0, 1e9f, i % 6});
    std::vector<PlainBullet> bullets;
    for (int i = 0; i < kProjectiles; ++i)
        bullets.push_back({-6.0f + static_cast<float>(i % 30) * 0.4f, 6.0f + static_cast<float>(i / 30) * 0.5f, 0, 0.01f, true});
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (PlainUnit& u : units) {
            const PlainUnit& t = units[static_cast<std::size_t>(u.target)];
            const float dx = t.x - u.x;
            if (std::fabs(dx) > 1.2f) u.x += (dx > 0 ? 1 : -1) * 4 * dt;
            else u.hp -= 1;
        }
        for (PlainBullet& b : bullets) {
            if (!b.live) continue;
            b.x += b.dx * dt;
            b.y += b.dy * dt;
            for (PlainUnit& u : units) {
                const float dx = u.x - b.x, dy = u.y - b.y;
                if (dx * dx + dy * dy < 0.5f) {
                    u.hp -= 1;
                    b.live = false;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(units.data());
        benchmark::DoNotOptimize(bullets.data());
    }
}
BENCHMARK(BM_BossBattleFrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
