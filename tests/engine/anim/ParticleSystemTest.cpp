/*
 * Checks particle systems in two modes: simulate, which jumps to a given time and holds there, and
 * play, which runs on with the game's steps. Systems come from effect(), with numbers simple
 * enough to count particles by hand, and snapshot() makes two states comparable. Further tests
 * cover the play, pause, stop and clear states, how calls reach child systems, activation and the
 * limits on emission. The time scale and random state are global, so tests that depend on them set
 * them explicitly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Particles : public engine::testing::EngineFixture {
protected:
    // One second of emission without looping: 5 particles at time 0, then 25 a second, each living
    // 0.5 s. Play on awake is off so that a test decides when time starts. Systems made here share
    // the same settings, so they should also give the same particles.
    ParticleSystem* effect(const std::string& name = "fx", Transform* parent = nullptr) {
        auto* ps = GameObject::create(name, parent)->addComponent<ParticleSystem>();
        ps->main.duration = 1;
        ps->main.loop = false;
        ps->main.startLifetime = 0.5f;
        ps->main.startSpeed = 2;
        ps->main.playOnAwake = false;
        ps->emission.rateOverTime = 25;
        ps->emission.bursts = {{0, 5}};
        ps->shape.radius = 0.2f;
        return ps;
    }
    // Keeps position and remaining life only, compared as exact floats. Equal snapshots therefore
    // mean a repeated calculation and not just a similar picture.
    static std::vector<float> snapshot(const ParticleSystem& ps) {
        std::vector<float> out;
        for (const auto& p : ps.particles()) {
            out.push_back(p.position.x);
            out.push_back(p.position.y);
            out.push_back(p.remainingLifetime);
        }
        return out;
    }
};

TEST_F(Particles, SimulatingToATimeFromTheStartAlwaysGivesTheSameEffect) {
    auto* ps = effect();
    ps->simulate(0.3f);
    std::vector<float> first = snapshot(*ps);
    // 0.3 x 25 is 7.5, and only whole particles are emitted. None has reached its 0.5 s lifetime
    // yet.
    EXPECT_EQ(ps->particleCount(), 5 + 7);  // the burst and 0.3 s at 25 a second
    // simulate starts again from 0 by default, so going to 0.7 and then back to 0.3 must give the
    // first picture again.
    ps->simulate(0.7f);
    ps->simulate(0.3f);
    EXPECT_EQ(snapshot(*ps), first);
    ps->restart();
    ps->simulate(0.3f, true, true);
    EXPECT_EQ(snapshot(*ps), first);

    auto* twin = effect("twin");
    twin->simulate(0.3f);
    EXPECT_EQ(snapshot(*twin), first);
    // A new seed takes effect with the next simulate, because that one restarts the effect.
    twin->randomSeed = 99;
    twin->simulate(0.3f);
    EXPECT_NE(snapshot(*twin), first);
}

// The first value after seeding with 7 is taken as the reference. Drawing it again after a
// simulate shows that the effect did not use up numbers from the shared generator. The system is
// left paused, so 30 steps do not move it.
TEST_F(Particles, SimulateLeavesThePictureStillAndTakesNoGameDraws) {
    Random::initState(7);
    float expected = Random::value();
    Random::initState(7);
    auto* ps = effect();
    ps->simulate(0.3f);
    EXPECT_TRUE(ps->isPaused());
    std::vector<float> held = snapshot(*ps);
    step(30);
    EXPECT_EQ(snapshot(*ps), held);
    EXPECT_FLOAT_EQ(Random::value(), expected);
}

TEST_F(Particles, SimulatingOnWithoutRestartAdvancesByTheStep) {
    auto* ps = effect();
    ps->simulate(0.2f);
    // The last argument turns the restart off, so 0.1 s is added to the 0.2 s already simulated.
    ps->simulate(0.1f, true, false);
    EXPECT_NEAR(ps->time(), 0.3f, 1e-5);
    auto* whole = effect("whole");
    whole->simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), whole->particleCount());
}

TEST_F(Particles, PlayedSystemsRunOnScaledTimeTimesSimulationSpeed) {
    struct Case {
        float timeScale, simulationSpeed;
        float secondsUntilDead;  // 1 s of emission, then 0.5 s of the last particles' life
    };
    // The expected time is 1.5 s divided by both factors: 1.5 / 2 is 0.75 and 1.5 / 0.5 is 3. The
    // checks fall 0.05 s before and after it.
    for (Case c : {Case{1, 1, 1.5f}, Case{1, 2, 0.75f}, Case{0.5f, 1, 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.timeScale) + " " + std::to_string(c.simulationSpeed));
        Time::setTimeScale(c.timeScale);
        auto* ps = effect();
        ps->main.simulationSpeed = c.simulationSpeed;
        ps->play();
        EXPECT_TRUE(ps->isPlaying());
        stepSeconds(c.secondsUntilDead - 0.05);
        EXPECT_TRUE(ps->isAlive());
        stepSeconds(0.1);
        EXPECT_FALSE(ps->isAlive());
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_TRUE(ps->isStopped());
        Object::destroy(ps->gameObject());
    }
    // The scale is global and would slow the steps of later tests.
    Time::setTimeScale(1);
}

TEST_F(Particles, StopPauseClearAndRestart) {
    auto* ps = effect();
    ps->main.loop = true;
    ps->play();
    // At 120 steps a second this is the burst of 5 plus about 5 from the rate, hence more than 5.
    step(24);  // 0.2 s
    int before = ps->particleCount();
    EXPECT_GT(before, 5);

    ps->pause();
    step(24);
    EXPECT_EQ(ps->particleCount(), before);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());

    ps->play();  // resumes
    EXPECT_NEAR(ps->time(), 0.2f, 1e-4);
    // A plain stop resets the time and ends emission, but living particles play out. After 12
    // steps, 0.1 s, some remain; after 60 more, 0.6 s in all, even the youngest is past its 0.5 s.
    ps->stop();
    EXPECT_EQ(ps->time(), 0);
    EXPECT_FALSE(ps->isEmitting());
    step(12);
    EXPECT_GT(ps->particleCount(), 0);  // still alive after the stop
    EXPECT_TRUE(ps->isAlive());
    step(60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());

    ps->play();
    step(12);
    ps->stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->play();
    step(12);
    // Clear removes the particles but, unlike stop, leaves the system playing.
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());

    ps->restart();
    EXPECT_EQ(ps->time(), 0);
    // One step at 25 a second yields only a fifth of a particle, so just the burst counts.
    step();
    EXPECT_EQ(ps->particleCount(), 5);  // the burst at 0 again
}

TEST_F(Particles, ChildSystemsFollowTheirParent) {
    auto* parent = effect("parent");
    auto* child = effect("child", parent->transform());
    auto* grandchild = effect("grandchild", child->transform());
    // The list goes down through all levels and leaves out the system itself.
    EXPECT_EQ(parent->childSystems(), (std::vector<ParticleSystem*>{child, grandchild}));

    parent->play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    // The false argument limits the call to this one system; by default play, simulate and restart
    // pass on to the descendants.
    parent->pause(false);
    EXPECT_TRUE(child->isPlaying());

    parent->simulate(0.3f);
    EXPECT_EQ(snapshot(*child), snapshot(*parent));  // same settings and seed
    EXPECT_TRUE(grandchild->isPaused());

    parent->restart();
    EXPECT_EQ(grandchild->particleCount(), 0);
    EXPECT_TRUE(grandchild->isPlaying());
    parent->stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->isAlive());
    // With everything stopped and cleared, only the child runs. The parent then counts as alive
    // when its children are included and not when asked about itself alone.
    child->play(false);
    EXPECT_TRUE(parent->isAlive(true));
    EXPECT_FALSE(parent->isAlive(false));
}

TEST_F(Particles, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    auto* ps = effect();
    ps->main.playOnAwake = true;
    ps->gameObject()->setActive(false);
    ps->gameObject()->setActive(true);
    EXPECT_FALSE(ps->isPlaying());  // at the next Particles tick, once the builder has set its fields
    step();
    EXPECT_TRUE(ps->isPlaying());
    // Going inactive drops the particles and stops the system, not merely pauses it.
    ps->gameObject()->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    auto* quiet = effect("quiet");
    step();
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(Particles, EmissionRespectsMaxParticlesAndTheStartValues) {
    auto* ps = effect();
    // Without the limit 0.4 s would give 5 + 10 = 15 particles, all still alive, so the count of 8
    // comes from the cap.
    ps->main.maxParticles = 8;
    ps->main.startColor = Color::green();
    ps->main.startSize = 0.3f;
    ps->simulate(0.4f);
    EXPECT_EQ(ps->particleCount(), 8);
    for (const auto& p : ps->particles()) {
        EXPECT_EQ(p.color, Color::green());
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        // The direction differs from particle to particle, so only the length of the velocity can
        // be compared with the start speed.
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4);
    }
}

}  // namespace
