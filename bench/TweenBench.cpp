// Running tweens (a third each: world moves, scales, plain floats), endless yoyos so that every frame
// measured has all of them running, advanced by one frame. The floor does the same moves with the simplest
// code: a plain loop over small structs that advance a float through the same ease and call the setter.
// Target: 1,000 tweens in at most 10 us a frame and at most 4x the floor, linear from 100 to 10,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 120.0;

Ease easeOf(int i) { return i % 2 ? Ease::OutQuad : Ease::InOutBack; }
float durationOf(int i) { return i % 3 == 0 ? 2.0f : (i % 3 == 1 ? 1.5f : 1.0f); }
Vector3 endOf(int i) {
    if (i % 3 == 0) return {5, static_cast<float>(i), 0};
    if (i % 3 == 1) return {2, 2, 2};
    return {1, 0, 0};
}

// The objects and values both sides drive, made in the same order.
struct World {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(kFrame));
    std::vector<Transform*> transforms;
    std::vector<float> values;

    explicit World(int count) : transforms(static_cast<std::size_t>(count)), values(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i)
            if (i % 3 != 2) transforms[static_cast<std::size_t>(i)] = GameObject::create("mover")->transform();
    }
};

void BM_TweenStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world(count);
    Tweens::init(count, 200);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Tween t;
        if (i % 3 == 0) {
            t = Tweens::doMove(world.transforms[at], endOf(i), durationOf(i));
        } else if (i % 3 == 1) {
            t = Tweens::doScale(world.transforms[at], endOf(i).x, durationOf(i));
        } else {
            float* v = &world.values[at];
            t = Tweens::to([v] { return *v; }, [v](float f) { *v = f; }, endOf(i).x, durationOf(i));
        }
        t.setLoops(-1, LoopType::Yoyo).setEase(easeOf(i));
    }
    world.engine->step(kFrame);  // they start
    Tweens& tweens = world.engine->system<Tweens>();
    for (auto _ : state) tweens.tick();
    state.counters["tweens"] = Tweens::activeCount();
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Plain {
    Transform* transform;
    float* value;
    Vector3 from, to;
    float time, duration;
    Ease ease;
    std::uint8_t kind;
    bool back;
};

void BM_TweenFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world(count);
    std::vector<Plain> plain;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Transform* t = world.transforms[at];
        const auto kind = static_cast<std::uint8_t>(i % 3);
        const Vector3 from = kind == 0 ? t->position() : (kind == 1 ? t->localScale() : Vector3{});
        plain.push_back({t, &world.values[at], from, endOf(i), 0, durationOf(i), easeOf(i), kind, false});
    }
    world.engine->step(kFrame);
    const auto dt = static_cast<float>(Time::deltaTime());
    for (auto _ : state) {
        for (Plain& p : plain) {
            p.time += dt;
            if (p.time >= p.duration) {
                p.time -= p.duration;
                p.back = !p.back;
            }
            float at = p.time / p.duration;
            if (p.back) at = 1 - at;
            const float e = evaluateEase(p.ease, at);
            switch (p.kind) {
                case 0: p.transform->setPosition(Vector3::lerpUnclamped(p.from, p.to, e)); break;
                case 1: p.transform->setLocalScale(Vector3::lerpUnclamped(p.from, p.to, e)); break;
                default: *p.value = p.from.x + (p.to.x - p.from.x) * e; break;
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenFloor)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole frame, so that the cost of the engine around the tween step shows too.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    World world(1000);
    Tweens::init(1000, 200);
    for (int i = 0; i < 1000; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i % 3 == 2) {
            float* v = &world.values[at];
            Tweens::to([v] { return *v; }, [v](float f) { *v = f; }, 1.0f, 1).setLoops(-1, LoopType::Yoyo);
        } else {
            Tweens::doMove(world.transforms[at], endOf(i), durationOf(i)).setLoops(-1, LoopType::Yoyo);
        }
    }
    for (auto _ : state) world.engine->step(kFrame);
    state.counters["tweens"] = Tweens::activeCount();
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
