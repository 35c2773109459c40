// The trigger pass over colliders that all move every frame, as in a crowded battle: triggers (attack
// ranges and shots) among bodies, 500 of them scattered over a 20 x 12 field. Other counts get a field
// of the same density, so time per collider should stay flat as the count grows.
//
// broadPhaseFloor is the same crowd, the same motion and the same shapes through a bare b2BroadPhase,
// the way Box2D runs sensors: fat boxes moved only when they leave them, pairs from the move buffer,
// pairs kept in a sorted vector until their fat boxes part, a closed-form overlap test on each kept pair.
// It has no objects, layers, report order or callbacks; the trigger pass should stay within a small
// factor of it.
#include <benchmark/benchmark.h>
#include <box2d/b2_broad_phase.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The floor: Box2D's own broad phase, which searches only around proxies that left their fattened box;
// pairs are kept in a sorted vector until their fat boxes part, as Box2D's contact manager keeps its
// contacts, each kept pair is tested exactly every frame (closed forms: nothing here turns), and a
// touching flag per pair gives the enters and exits.
class BareSensors {
public:
    explicit BareSensors(const std::vector<Mover>& movers) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const Mover& m = movers[i];
            Body b{};
            b.p.Set(m.position.x, m.position.y);
            b.circle = m.circle;
            b.trigger = m.trigger;
            const float r = m.trigger ? kTriggerRadius : kBodyRadius;
            b.half = m.circle ? b2Vec2(r, r) : kBoxHalf;
            b.box = boxOf(b);
            b.proxy = broadPhase_.CreateProxy(b.box, reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
            bodies_.push_back(b);
        }
    }

    void pass(const std::vector<Mover>& movers) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Body& b = bodies_[i];
            const b2Vec2 p(movers[i].position.x, movers[i].position.y);
            const b2Vec2 d = p - b.p;
            b.p = p;
            b.box = boxOf(b);
            broadPhase_.MoveProxy(b.proxy, b.box, d);
        }
        added_.clear();
        broadPhase_.UpdatePairs(this);
        if (!added_.empty()) {  // merged in sorted, without the pairs already kept
            std::sort(added_.begin(), added_.end(), [](const Kept& x, const Kept& y) { return x.key < y.key; });
            merged_.clear();
            std::size_t i = 0, j = 0;
            while (i < kept_.size() || j < added_.size()) {
                if (j == added_.size() || (i < kept_.size() && kept_[i].key <= added_[j].key)) {
                    if (j < added_.size() && added_[j].key == kept_[i].key) ++j;
                    merged_.push_back(kept_[i++]);
                } else {
                    if (merged_.empty() || merged_.back().key != added_[j].key) merged_.push_back(added_[j]);
                    ++j;
                }
            }
            kept_.swap(merged_);
        }
        std::size_t w = 0;
        for (std::size_t r = 0; r < kept_.size(); ++r) {
            Kept k = kept_[r];
            const Body& a = bodies_[static_cast<std::size_t>(k.a)];
            const Body& b = bodies_[static_cast<std::size_t>(k.b)];
            if (!broadPhase_.TestOverlap(a.proxy, b.proxy)) {
                if (k.touching) ++events_;
                continue;
            }
            const bool now = b2TestOverlap(a.box, b.box) && overlap(a, b);
            if (now != k.touching) ++events_;
            k.touching = now;
            kept_[w++] = k;
        }
        kept_.resize(w);
    }

    void AddPair(void* userA, void* userB) {  // NOLINT: Box2D's name
        auto a = static_cast<int>(reinterpret_cast<std::intptr_t>(userA));
        auto b = static_cast<int>(reinterpret_cast<std::intptr_t>(userB));
        if (!bodies_[static_cast<std::size_t>(a)].trigger && !bodies_[static_cast<std::size_t>(b)].trigger) return;
        if (a > b) std::swap(a, b);
        added_.push_back({static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint64_t>(b), a, b, false});
    }

    std::size_t pairCount() const { return kept_.size(); }
    long events() const { return events_; }

private:
    struct Body {
        b2Vec2 p;
        b2Vec2 half;  // box half extents, or (radius, radius) for a circle
        bool circle, trigger;
        int proxy;
        b2AABB box;
    };
    struct Kept {
        std::uint64_t key;
        int a, b;
        bool touching;
    };

    static b2AABB boxOf(const Body& b) {
        b2AABB a;
        a.lowerBound = b.p - b.half;
        a.upperBound = b.p + b.half;
        return a;
    }
    static bool overlap(const Body& a, const Body& b) {
        if (a.circle && b.circle) {
            const float r = a.half.x + b.half.x;
            return b2DistanceSquared(a.p, b.p) <= r * r;
        }
        if (a.circle != b.circle) {
            const Body& c = a.circle ? a : b;
            const Body& x = a.circle ? b : a;
            const b2Vec2 d = c.p - x.p;
            const b2Vec2 n(b2Clamp(d.x, -x.half.x, x.half.x), b2Clamp(d.y, -x.half.y, x.half.y));
            return b2DistanceSquared(d, n) <= c.half.x * c.half.x;
        }
        return b2TestOverlap(a.box, b.box);
    }

    b2BroadPhase broadPhase_;
    std::vector<Body> bodies_;
    std::vector<Kept> kept_, added_, merged_;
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
