// Running tweens (a third each: world moves, scales, plain floats), endless yoyos so that every frame
// measured has all of them running, advanced by one frame. The floors are the simplest code for as many
// eased yoyo moves: a plain loop over small structs, and the same loop handing each value to a setter.
// Target: 1,000 tweens in at most 2x the loop with setters, linear from 100 to 10,000.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

// The floors: N small structs, each advancing one float through the same mix of eases and durations,
// yoyo for ever, in one plain loop; the second also hands each value to a std::function setter (a
// type-erased target, as a tween's).
enum class FloorEase { OutQuad, InOutBack };

inline float floorEase(FloorEase e, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case FloorEase::OutQuad: return 1 - (1 - t) * (1 - t);
        case FloorEase::InOutBack: {
            constexpr float k = 1.70158f * 1.525f;
            return t < 0.5f ? (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((k + 1) * (2 * t - 2) + k) + 2) / 2;
        }
    }
    return t;
}

struct FloorTween {
    float from, to, duration, position;
    float value;
    FloorEase ease;
    bool backward;
};

struct FloorWorld {
    std::vector<FloorTween> tweens;
    explicit FloorWorld(int count) {
        for (int i = 0; i < count; ++i)
            tweens.push_back({0, 5.0f + static_cast<float>(i % 7), durationOf(i), 0, 0,
                              i % 2 ? FloorEase::OutQuad : FloorEase::InOutBack, false});
    }
    void tick(float dt) {
        for (FloorTween& s : tweens) {
            s.position += dt;
            if (s.position >= s.duration) {
                s.position -= s.duration;
                s.backward = !s.backward;
            }
            float p = s.position / s.duration;
            if (s.backward) p = 1 - p;
            s.value = s.from + (s.to - s.from) * floorEase(s.ease, p);
        }
    }
};

void BM_TweenFloor(benchmark::State& state) {
    FloorWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.tick(static_cast<float>(kFrame));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenFloor)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TweenFloorWithSetter(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FloorWorld world(count);
    std::vector<float> targets(static_cast<std::size_t>(count));
    std::vector<std::function<void(float)>> setters;
    for (float& t : targets) setters.emplace_back([&t](float v) { t = v; });
    for (auto _ : state) {
        world.tick(static_cast<float>(kFrame));
        for (std::size_t i = 0; i < setters.size(); ++i) setters[i](world.tweens[i].value);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenFloorWithSetter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
