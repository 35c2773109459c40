// 1,000 running tweens (a third each: world moves, scales, plain floats) advanced by one frame.
// Target: at most 100 us per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 1000;

struct World {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(1.0 / 120.0));
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);

    World() {
        Tweens::init(1000, 200);
        for (int i = 0; i < kTweens; ++i) {
            Tween t;
            if (i % 3 == 0) {
                Transform* x = GameObject::create("mover")->transform();
                t = Tweens::doMove(x, {5, static_cast<float>(i), 0}, 2);
            } else if (i % 3 == 1) {
                t = Tweens::doScale(GameObject::create("scaler")->transform(), 2.0f, 1.5f);
            } else {
                float* v = &values[static_cast<std::size_t>(i)];
                t = Tweens::to([v] { return *v; }, [v](float f) { *v = f; }, 1.0f, 1);
            }
            // Endless, so that every frame measured has all of them running.
            t.setLoops(-1, LoopType::Yoyo).setEase(i % 2 ? Ease::OutQuad : Ease::InOutBack);
        }
        engine->step(1.0 / 120.0);  // they start
    }
};

void BM_TweenStep1000(benchmark::State& state) {
    World world;
    Tweens& tweens = world.engine->system<Tweens>();
    for (auto _ : state) tweens.tick();
    state.counters["tweens"] = Tweens::activeCount();
}
BENCHMARK(BM_TweenStep1000)->Unit(benchmark::kMicrosecond);

// The whole frame, so that the cost of the engine around the tween step shows too.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    World world;
    for (auto _ : state) world.engine->step(1.0 / 120.0);
    state.counters["tweens"] = Tweens::activeCount();
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
