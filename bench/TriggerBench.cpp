// The trigger pass over colliders that all move every frame, as in a crowded battle: triggers (attack
// ranges and shots) among bodies, 500 of them scattered over a 20 x 12 field. Other counts get a field
// of the same density, so time per collider should stay flat as the count grows.
//
// broadPhaseFloor is the same crowd, the same motion and the same shapes through a bare b2BroadPhase,
// the way Box2D runs sensors: fat boxes moved only when they leave them, pairs from the move buffer,
// pairs kept until their fat boxes part, b2TestOverlap on each kept pair. It has no objects, layers,
// report order or callbacks; the trigger pass should stay within a small factor of it.
#include <benchmark/benchmark.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_set>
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

constexpr float kDt = 1.0f / 120.0f;
constexpr float kTriggerRadius = 0.8f;
constexpr float kBodyRadius = 0.3f;
const b2Vec2 kBoxHalf{0.25f, 0.4f};

struct Mover {
    Vector2 position;
    Vector2 velocity;
    bool circle;
    bool trigger;
};

// Half extents of a field as dense as 500 colliders on 20 x 12.
Vector2 fieldFor(int count) {
    float grow = std::sqrt(static_cast<float>(count) / 500.0f);
    return {10.0f * grow, 6.0f * grow};
}

std::vector<Mover> scatter(int count, int triggerShare) {
    Random::initState(7);
    Vector2 half = fieldFor(count);
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        Mover m;
        m.position = {Random::range(-half.x, half.x), Random::range(-half.y, half.y)};
        m.velocity = {Random::range(-2.0f, 2.0f), Random::range(-2.0f, 2.0f)};
        m.circle = i % 2 == 0;
        m.trigger = i * 100 < triggerShare * count;
        movers.push_back(m);
    }
    return movers;
}

void advance(Mover& m, Vector2 half) {
    m.position += m.velocity * kDt;
    if (m.position.x < -half.x || m.position.x > half.x) m.velocity.x = -m.velocity.x;
    if (m.position.y < -half.y || m.position.y > half.y) m.velocity.y = -m.velocity.y;
}

void reportPerCollider(benchmark::State& state, int count) {
    state.counters["per_collider"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class Counter : public Behaviour {
public:
    long events = 0;
    void onTriggerEnter2D(Collider2D*) override { ++events; }
    void onTriggerExit2D(Collider2D*) override { ++events; }
};

void triggerPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int triggerShare = static_cast<int>(state.range(1));  // percent of colliders that are triggers
    const Vector2 half = fieldFor(count);
    std::vector<Mover> movers = scatter(count, triggerShare);
    Engine engine(std::make_unique<HeadlessBackend>(1.0 / 120.0));
    std::vector<Transform*> transforms;
    std::vector<Counter*> counters;
    for (const Mover& m : movers) {
        GameObject* go = GameObject::create("c");
        go->transform()->setPosition(m.position);
        counters.push_back(go->addComponent<Counter>());
        if (m.circle) {
            auto* c = go->addComponent<CircleCollider2D>();
            c->setRadius(m.trigger ? kTriggerRadius : kBodyRadius);
            c->setIsTrigger(m.trigger);
        } else {
            auto* c = go->addComponent<BoxCollider2D>();
            c->setSize({2 * kBoxHalf.x, 2 * kBoxHalf.y});
            c->setIsTrigger(m.trigger);
        }
        transforms.push_back(go->transform());
    }
    Physics2D& physics = Physics2D::instance();
    physics.tick();
    for (auto _ : state) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            advance(movers[i], half);
            transforms[i]->setPosition(movers[i].position);
        }
        physics.tick();
    }
    long events = 0;
    for (Counter* c : counters) events += c->events;
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
    state.counters["candidates"] = static_cast<double>(physics.candidateCount());
    state.counters["moved"] = static_cast<double>(physics.movedLastPass());
    state.counters["reports/frame"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
    reportPerCollider(state, count);
}

// What a sensor pass costs with nothing but Box2D's broad phase and overlap test.
class BareSensors {
public:
    explicit BareSensors(const std::vector<Mover>& movers) {
        for (const Mover& m : movers) {
            Sensor s;
            s.trigger = m.trigger;
            s.circle.m_radius = m.trigger ? kTriggerRadius : kBodyRadius;
            s.box.SetAsBox(kBoxHalf.x, kBoxHalf.y);
            s.box.m_radius = 0;
            sensors_.push_back(s);
        }
        // The shapes are pointed at once the list has stopped growing.
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Sensor& s = sensors_[i];
            s.shape = movers[i].circle ? static_cast<const b2Shape*>(&s.circle) : &s.box;
            s.xf.Set(b2Vec2(movers[i].position.x, movers[i].position.y), 0);
            s.shape->ComputeAABB(&s.aabb, s.xf, 0);
            s.proxy = broadPhase_.CreateProxy(s.aabb, reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
        }
    }

    void pass(const std::vector<Mover>& movers) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Sensor& s = sensors_[i];
            s.xf.p.Set(movers[i].position.x, movers[i].position.y);
            b2AABB aabb;
            s.shape->ComputeAABB(&aabb, s.xf, 0);
            broadPhase_.MoveProxy(s.proxy, aabb, aabb.GetCenter() - s.aabb.GetCenter());
            s.aabb = aabb;
        }
        broadPhase_.UpdatePairs(this);
        for (std::size_t i = 0; i < pairs_.size();) {
            Pair& p = pairs_[i];
            const Sensor& a = sensors_[static_cast<std::size_t>(p.a)];
            const Sensor& b = sensors_[static_cast<std::size_t>(p.b)];
            if (!broadPhase_.TestOverlap(a.proxy, b.proxy)) {
                if (p.touching) ++events_;
                keys_.erase(keyOf(p.a, p.b));
                p = pairs_.back();
                pairs_.pop_back();
                continue;
            }
            bool touching = b2TestOverlap(a.aabb, b.aabb) && b2TestOverlap(a.shape, 0, b.shape, 0, a.xf, b.xf);
            if (touching != p.touching) ++events_;
            p.touching = touching;
            ++i;
        }
    }

    void AddPair(void* userA, void* userB) {  // NOLINT: Box2D's name
        auto a = static_cast<int>(reinterpret_cast<std::intptr_t>(userA));
        auto b = static_cast<int>(reinterpret_cast<std::intptr_t>(userB));
        if (!sensors_[static_cast<std::size_t>(a)].trigger && !sensors_[static_cast<std::size_t>(b)].trigger) return;
        if (keys_.insert(keyOf(a, b)).second) pairs_.push_back({a, b, false});
    }

    std::size_t pairCount() const { return pairs_.size(); }
    long events() const { return events_; }

private:
    struct Sensor {
        b2CircleShape circle;
        b2PolygonShape box;
        const b2Shape* shape = nullptr;
        b2Transform xf;
        b2AABB aabb;
        int proxy = -1;
        bool trigger = false;
    };
    struct Pair {
        int a, b;
        bool touching;
    };

    static std::uint64_t keyOf(int a, int b) {
        auto lo = static_cast<std::uint32_t>(std::min(a, b));
        auto hi = static_cast<std::uint32_t>(std::max(a, b));
        return (std::uint64_t{lo} << 32) | hi;
    }

    b2BroadPhase broadPhase_;
    std::vector<Sensor> sensors_;
    std::vector<Pair> pairs_;
    std::unordered_set<std::uint64_t> keys_;
    long events_ = 0;
};

void broadPhaseFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Vector2 half = fieldFor(count);
    std::vector<Mover> movers = scatter(count, static_cast<int>(state.range(1)));
    BareSensors sensors(movers);
    sensors.pass(movers);
    for (auto _ : state) {
        for (Mover& m : movers) advance(m, half);
        sensors.pass(movers);
    }
    state.counters["candidates"] = static_cast<double>(sensors.pairCount());
    state.counters["reports/frame"] =
        benchmark::Counter(static_cast<double>(sensors.events()), benchmark::Counter::kAvgIterations);
    reportPerCollider(state, count);
}

void crowds(benchmark::internal::Benchmark* b) {
    b->Args({500, 40})->Args({500, 100});
    // Constant density: time per collider should hardly grow.
    b->Args({250, 40})->Args({1000, 40})->Args({2000, 40});
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(triggerPass)->Apply(crowds);
BENCHMARK(broadPhaseFloor)->Apply(crowds);
BENCHMARK_MAIN();
