// Frame cost of the object model and routine resumption.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct Idle : Behaviour {
    void update() override {}
};

void BM_FrameWithActiveBehaviours(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::create("idle")->addComponent<Idle>();
    engine.step(1.0 / 120);
    for (auto _ : state) engine.step(1.0 / 120);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

Routine forever() {
    for (;;) co_await nextFrame();
}

void BM_RoutineFrame(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>());
    const int n = static_cast<int>(state.range(0));
    Idle* host = GameObject::create("host")->addComponent<Idle>();
    for (int i = 0; i < n; ++i) host->startRoutine(forever());
    engine.step(1.0 / 120);
    for (auto _ : state) engine.step(1.0 / 120);
    state.counters["ns_per_resumption"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
