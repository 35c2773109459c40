#pragma once
// Simple particles: points emitted from the object (in its local space, so moving or turning the object
// carries them), each with a velocity and a lifetime, drawn as dots. Played systems advance in the
// Particles slot by the frame's scaled time x main.simulationSpeed. Randomness comes from the system's own
// stream, reseeded from randomSeed at every fresh start, so a restart replays the same effect.
// Child systems are the ParticleSystems on objects below this one; withChildren applies a call to them too.
// A system is a renderer: its dots draw in the world's draw order (sorting layer, order, sorting groups).
#include <cstdint>
#include <vector>

#include "engine/anim/ParticleRandom.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    static constexpr float kFixedTimeStep = 0.02f;  // simulate()'s step with fixedTimeStep

    struct MainModule {
        float duration = 5;  // one emission cycle, seconds
        bool loop = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        int maxParticles = 1000;
        float simulationSpeed = 1;
        bool playOnAwake = true;  // plays when its object becomes active (at the next Particles tick)
    };
    struct Burst {
        float time = 0;  // within the cycle
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        float radius = 0;  // particles start this far out at most
        float arc = 360;   // degrees of directions, centred on the local up axis
    };
    struct Particle {
        Vector3 position;  // local to the system's object
        Vector3 velocity;
        float remainingLifetime = 0;
        float startLifetime = 0;
        float size = 0;
        Color color;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    std::uint32_t randomSeed = 1;

    // From stopped: starts a fresh cycle (particles still alive stay); from paused: resumes.
    void play(bool withChildren = true);
    // Stops emitting; particles already out live on unless cleared.
    void stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    void restart(bool withChildren = true);
    // Runs t seconds of the system's own time (simulationSpeed does not apply) at once, from its start
    // when restart is set (or when stopped), in kFixedTimeStep steps or one; then leaves it paused, so
    // that it shows that moment until played or simulated again.
    void simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    void emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    // Emitting, or with particles alive (here or below when withChildren).
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    std::vector<ParticleSystem*> childSystems() const;

    // The Particles slot: one frame of delta seconds (before simulationSpeed).
    void frameTick(float delta);
    // The box around the live particles; a point at the object without any.
    Bounds bounds() const override;
    void draw(DrawContext& context) override;

    void onEnable() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void forSelfAndChildren(bool withChildren, F&& f);
    void freshStart();
    void advance(float dt);
    void emitOver(float dt);
    void spawn();

    State state_ = State::Stopped;
    float time_ = 0;
    float emitCarry_ = 0;
    bool finishedCycle_ = false;  // a one-shot system past its duration
    bool autoPlayPending_ = false;
    ParticleRandom random_;
    std::vector<Particle> particles_;
};

}  // namespace engine
