/*
 * Runs one particle system through two entry points, frameTick for the frame and simulate for a
 * jump in time, both of which end in advance. That moves and expires the live particles, then lets
 * emitOver walk the emission cycle and call spawn for new ones. The state decides what time does:
 * Playing emits, Stopped only lets remaining particles live out, and Paused freezes everything.
 * The control calls change that state, and freshStart rewinds the cycle and the random stream when
 * a stopped system is started again.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSimulation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {
// A cycle must have some length: with 0, emitOver would wrap and take spans of 0 without ever
// using up its time.
constexpr float kShortestCycle = 0.001f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float cycleLength(float duration) { return std::isfinite(duration) && duration > kShortestCycle ? duration : kShortestCycle; }
// NaN, infinity and negative values become 0, so a bad setting cannot reach positions or lifetimes
// through here.
float nonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

// Calls f once per system, so f must act on that system alone; a callback that recursed into
// children would reach deeper ones twice.
template <class F>
void ParticleSystem::forSelfAndChildren(bool withChildren, F&& f) {
    f(*this);
    if (withChildren)
        for (ParticleSystem* child : childSystems()) f(*child);
}

std::vector<ParticleSystem*> ParticleSystem::childSystems() const {
    std::vector<ParticleSystem*> all = gameObject()->getComponentsInChildren<ParticleSystem>(true);
    // The search also returns components on this object itself; dropping them keeps f from running
    // twice on this system.
    std::erase_if(all, [&](ParticleSystem* s) { return s->gameObject() == gameObject(); });
    return all;
}

// ---------------------------------------------------------------- control

void ParticleSystem::freshStart() {
    time_ = 0;
    // A fraction left from the last run would make the first particle come early and break an
    // exact replay.
    emitCarry_ = 0;
    finishedCycle_ = false;
    random_.reset(randomSeed);
}

void ParticleSystem::play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.autoPlayPending_ = false;
        // Only a stopped system rewinds; a paused one keeps its time, carry and random stream and
        // goes on from there.
        if (s.state_ == State::Stopped) s.freshStart();
        s.state_ = State::Playing;
    });
}

void ParticleSystem::stop(bool withChildren, StopBehavior behavior) {
    forSelfAndChildren(withChildren, [&](ParticleSystem& s) {
        s.autoPlayPending_ = false;
        s.state_ = State::Stopped;
        s.time_ = 0;
        if (behavior == StopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.autoPlayPending_ = false;
        s.state_ = State::Paused;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::restart(bool withChildren) {
    // Stopping first matters: play rewinds only from Stopped, so a playing system would otherwise
    // just carry on.
    stop(withChildren, StopBehavior::StopEmittingAndClear);
    play(withChildren);
}

void ParticleSystem::simulate(float t, bool withChildren, bool restartFirst, bool fixedTimeStep) {
    float total = nonNegative(t);
    forSelfAndChildren(withChildren, [&](ParticleSystem& s) {
        s.autoPlayPending_ = false;
        if (restartFirst) s.particles_.clear();
        if (restartFirst || s.state_ == State::Stopped) s.freshStart();
        // advance emits only while Playing, so the state is set before stepping, even for a paused
        // system.
        s.state_ = State::Playing;
        if (fixedTimeStep) {
            // Whole steps counted, not summed, so that equal times give equal results.
            auto steps = static_cast<long>(std::floor(total / kFixedTimeStep));
            for (long i = 0; i < steps; ++i) s.advance(kFixedTimeStep);
            // For t = 0.05 this runs two steps of 0.02 and then one of about 0.01.
            float rest = total - static_cast<float>(steps) * kFixedTimeStep;
            if (rest > 0) s.advance(rest);
        } else {
            s.advance(total);
        }
        // Set last, because a one-shot system may have turned itself Stopped inside advance.
        s.state_ = State::Paused;
    });
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

bool ParticleSystem::isEmitting() const { return state_ == State::Playing && !finishedCycle_ && emission.enabled; }

bool ParticleSystem::isAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) {
        // A started system whose cycle is still running counts as alive even between particles, so
        // a wait on isAlive does not end before a late burst.
        return !s.particles_.empty() || (s.state_ != State::Stopped && !s.finishedCycle_);
    };
    if (alive(*this)) return true;
    if (withChildren)
        for (ParticleSystem* child : childSystems())
            if (alive(*child)) return true;
    return false;
}

// ---------------------------------------------------------------- time

void ParticleSystem::frameTick(float delta) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        // Children are left out because each sets its own pending flag when enabled. Waiting until
        // the tick lets settings changed after enabling still count.
        if (main.playOnAwake && state_ == State::Stopped) play(false);
    }
    if (state_ == State::Paused) return;
    // A stopped system with particles still needs its ticks, so that those left by stop or added
    // by emit can move and die.
    if (state_ == State::Stopped && particles_.empty()) return;
    advance(nonNegative(delta) * nonNegative(main.simulationSpeed));
}

void ParticleSystem::advance(float dt) {
    // Old particles move before new ones are emitted, so a new particle stays at its starting
    // point for the step that creates it.
    for (Particle& p : particles_) {
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (state_ == State::Playing && !finishedCycle_) emitOver(dt);
    // A one-shot system whose cycle is over stops once its last particle is gone.
    if (state_ == State::Playing && finishedCycle_ && particles_.empty()) state_ = State::Stopped;
}

// Emission over [time_, time_ + dt), cycle by cycle: bursts whose time falls in the span, and the rate.
void ParticleSystem::emitOver(float dt) {
    const float cycle = cycleLength(main.duration);
    float left = dt;
    while (true) {
        // Checked before the remaining time, so a step that ends exactly on the cycle's end wraps
        // or finishes in this call, not the next.
        if (time_ >= cycle) {
            if (!main.loop) {
                time_ = cycle;
                finishedCycle_ = true;
                return;
            }
            time_ = 0;
        }
        if (left <= 0) return;
        // Cut at the cycle's end: with a cycle of 5, time 4.75 and 0.5 left, it covers 0.25, wraps
        // to 0 and covers the other 0.25.
        float span = std::min(left, cycle - time_);
        float from = time_, to = time_ + span;
        if (emission.enabled) {
            for (const Burst& b : emission.bursts)
                if (b.time >= from && b.time < to) emit(b.count);
            emitCarry_ += nonNegative(emission.rateOverTime) * span;
            // Whole particles are emitted and the fraction kept: at rate 10, a span of 0.25 gives
            // 2.5, so 2 now, and the next such span gives 3.
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            emit(n);
        }
        left -= span;
        time_ = to;
    }
}

void ParticleSystem::spawn() {
    // At the limit no random numbers are drawn, so a refused particle does not shift the stream
    // for later ones.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // An arc of 90 gives directions from 45 to 135 degrees, and 360 the full circle. The angle is
    // drawn before the distance; swapping the two draws would change what a seed replays.
    float angle = (90.0f + (random_.value() - 0.5f) * shape.arc) * kDegToRad;
    Vector3 dir{std::cos(angle), std::sin(angle), 0};
    Particle p;
    p.position = dir * (nonNegative(shape.radius) * random_.value());
    p.velocity = dir * main.startSpeed;
    p.startLifetime = p.remainingLifetime = nonNegative(main.startLifetime);
    p.size = nonNegative(main.startSize);
    p.color = main.startColor;
    if (p.remainingLifetime > 0) particles_.push_back(p);
}

// ---------------------------------------------------------------- life and drawing

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    autoPlayPending_ = true;
    Engine::current().system<ParticleSimulation>().add(this);
}

void ParticleSystem::onDisable() {
    // Disabling discards the run, so enabling again begins from Stopped with a fresh start if
    // playOnAwake is set.
    state_ = State::Stopped;
    time_ = 0;
    particles_.clear();
    autoPlayPending_ = false;
    if (auto* s = Engine::current().findSystem<ParticleSimulation>()) s->remove(this);
    Renderer::onDisable();
}

Bounds ParticleSystem::bounds() const {
    const Transform* t = transform();
    if (particles_.empty()) return {t->position(), {}};
    const Vector3 scale = t->lossyScale();
    // The box grows from the first particle, not from the object, which may lie far from its
    // particles.
    Bounds b{t->transformPoint(particles_.front().position), {}};
    for (const Particle& p : particles_) {
        const Vector3 centre = t->transformPoint(p.position);
        const Vector3 half{p.size * scale.x / 2, p.size * scale.y / 2, 0};
        b.encapsulate(centre - half);
        b.encapsulate(centre + half);
    }
    return b;
}

void ParticleSystem::draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Camera& camera = context.camera();
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Color tint = materialColor();
    for (const Particle& p : particles_) {
        Vector3 centre = t->transformPoint(p.position);
        float hx = p.size * scale.x / 2, hy = p.size * scale.y / 2;
        // Offsets follow the world axes: turning the object moves the dots' centres but does not
        // tilt the dots.
        const Vector3 corners[4] = {centre + Vector3{-hx, -hy}, centre + Vector3{-hx, hy}, centre + Vector3{hx, hy},
                                    centre + Vector3{hx, -hy}};
        DrawCommand c;
        for (int i = 0; i < 4; ++i) {
            const Vector3 s = camera.worldToScreenPoint(corners[i]);
            c.corners[i] = {s.x, s.y};
        }
        // Alpha falls evenly with age: 2 seconds left of 5 draws at 0.4 of the particle's own
        // alpha.
        float fade = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0;
        c.color = p.color.withAlpha(p.color.a * fade) * tint;
        c.ellipse = true;
        context.add(std::move(c));
    }
}

}  // namespace engine
