// The trigger pass over 500 colliders that all move every frame, as in a crowded battle:
// triggers (attack ranges and shots) among bodies, scattered over a 20 x 12 field.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
public:
    long events = 0;
    void onTriggerEnter2D(Collider2D*) override { ++events; }
    void onTriggerExit2D(Collider2D*) override { ++events; }
};

struct Mover {
    Transform* transform;
    Vector2 velocity;
};

void triggerPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int triggerShare = static_cast<int>(state.range(1));  // percent of colliders that are triggers
    Random::initState(7);
    Engine engine(std::make_unique<HeadlessBackend>(1.0 / 120.0));
    std::vector<Mover> movers;
    std::vector<Counter*> counters;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::create("c");
        go->transform()->setPosition({Random::range(-10.0f, 10.0f), Random::range(-6.0f, 6.0f)});
        counters.push_back(go->addComponent<Counter>());
        bool trigger = i * 100 < triggerShare * count;
        if (i % 2 == 0) {
            auto* c = go->addComponent<CircleCollider2D>();
            c->setRadius(trigger ? 0.8f : 0.3f);
            c->setIsTrigger(trigger);
        } else {
            auto* c = go->addComponent<BoxCollider2D>();
            c->setSize({0.5f, 0.8f});
            c->setIsTrigger(trigger);
        }
        movers.push_back({go->transform(), {Random::range(-2.0f, 2.0f), Random::range(-2.0f, 2.0f)}});
    }
    Physics2D& physics = Physics2D::instance();
    physics.tick();
    const float dt = 1.0f / 120.0f;
    for (auto _ : state) {
        for (Mover& m : movers) {
            Vector3 p = m.transform->position();
            p += Vector3(m.velocity * dt);
            if (p.x < -10 || p.x > 10) m.velocity.x = -m.velocity.x;
            if (p.y < -6 || p.y > 6) m.velocity.y = -m.velocity.y;
            m.transform->setPosition(p);
        }
        physics.tick();
    }
    long events = 0;
    for (Counter* c : counters) events += c->events;
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
    state.counters["candidates"] = static_cast<double>(physics.candidateCount());
    state.counters["moved"] = static_cast<double>(physics.movedLastPass());
    state.counters["reports/frame"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}

}  // namespace

// 500 colliders: 40% and 100% triggers.
BENCHMARK(triggerPass)->Args({500, 40})->Args({500, 100})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
