// Frame cost of the object model and routine resumption, each beside its floor: the simplest code for the
// same calls (a virtual update and late update over scattered heap objects; bare C++20 coroutines resumed
// from a vector of handles).
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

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

// ---------------------------------------------------------------- floors

struct FloorBase {
    virtual ~FloorBase() = default;
    virtual void update() = 0;
    virtual void lateUpdate() = 0;
    bool started = true;
};

struct FloorIdle : FloorBase {
    void update() override {}
    void lateUpdate() override {}
};

// Out of line and not devirtualised, so that the compiler cannot see the type behind the call (as in the
// engine, whose loop lives in another library than the behaviour): an update pass and a late-update pass,
// each checking a flag first.
[[gnu::noinline, gnu::optimize("no-devirtualize", "no-devirtualize-speculatively")]] void runTwoPasses(const std::vector<FloorBase*>& list) {
    for (FloorBase* b : list)
        if (b && b->started) b->update();
    for (FloorBase* b : list)
        if (b && b->started) b->lateUpdate();
}

// The behaviours scattered among other allocations of about a game object's and a transform's size.
void BM_VirtualUpdateFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<FloorBase>> owned;
    std::vector<void*> padding;
    std::vector<FloorBase*> list;
    for (int i = 0; i < n; ++i) {
        padding.push_back(std::malloc(200));
        padding.push_back(std::malloc(180));
        owned.push_back(std::make_unique<FloorIdle>());
        list.push_back(owned.back().get());
    }
    for (auto _ : state) {
        runTwoPasses(list);
        benchmark::ClobberMemory();
    }
    for (void* p : padding) std::free(p);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VirtualUpdateFloor)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct FloorTask {
    struct promise_type {
        FloorTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

FloorTask floorForever() {
    for (;;) co_await std::suspend_always{};
}

void BM_CoroutineResumeFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < n; ++i) handles.push_back(floorForever().handle);
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
    state.counters["ns_per_resumption"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoroutineResumeFloor)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
