/*
 * Tests how particle effects follow the game's own time instead of plain engine time. SetUp starts
 * a run, whose clock the simulator reads, and a particle system that does not start by itself. One
 * test checks that playback moves, halts and speeds up with that clock; the other checks a
 * component that takes over the game speed once, at the moment it is enabled.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/projectiles/ParticleEffectSimulator.h"
#include "src/battle/projectiles/TimedParticle.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"

namespace {

using game::GameHelper;
using game::GcQuorl;

class EffectPlaybackTest : public engine::testing::EngineFixture {
protected:
    GcQuorl* quorl = nullptr;
    engine::ParticleSystem* particles = nullptr;
    game::ParticleEffectSimulator* sim = nullptr;

    void SetUp() override {
        quorl = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        quorl->hasSceneRollingDice = false;  // a sandbox without a board
        stepSeconds(1.2);  // the run starts: a frame, 0.1 s, then the clock waits its first second
        auto* fx = engine::GameObject::create("Blast");
        particles = fx->addComponent<engine::ParticleSystem>();
        // Without this the system would start on its own, and its time could no longer be put down
        // to the simulator.
        particles->main.playOnAwake = false;
        sim = fx->addComponent<game::ParticleEffectSimulator>();
        sim->listParticle = {particles};
    }
};

TEST_F(EffectPlaybackTest, FollowsTheRunClockAndStandsStillWhilePaused) {
    sim->play();
    EXPECT_FLOAT_EQ(particles->time(), 0);
    // Twelve steps make 0.1 s of engine time, which at normal speed is also 0.1 s of playback.
    step(12);
    EXPECT_NEAR(particles->time(), 0.1f, 1e-3f);
    quorl->pause();
    step(60);
    EXPECT_NEAR(particles->time(), 0.1f, 1e-3f);
    quorl->resume();
    step(12);
    EXPECT_NEAR(particles->time(), 0.2f, 1e-3f);  // no jump on resume
    GameHelper::setTimeScale(2);
    // At double speed the same twelve steps add 0.2 s, taking the playback from 0.2 to 0.4.
    step(12);
    EXPECT_NEAR(particles->time(), 0.4f, 1e-3f);
    GameHelper::setTimeScale(1);
    // Deactivating ends the playback for good: switching the object on again does not resume it,
    // so play must be called anew.
    sim->gameObject()->setActive(false);  // back to its pool: the playback ends
    sim->gameObject()->setActive(true);
    const float after = particles->time();
    step(12);
    EXPECT_EQ(particles->time(), after);
}

TEST_F(EffectPlaybackTest, TimedParticleAppliesTheGameSpeedWhenEnabled) {
    auto* go = engine::GameObject::create("Timed");
    // Kept inactive until the list and the game speed are set, because the speed is read on
    // enabling.
    go->setActive(false);
    auto* timed = go->addComponent<game::TimedParticle>();
    timed->listParticle = {particles};
    GameHelper::setTimeScale(1.5f);
    go->setActive(true);
    EXPECT_FLOAT_EQ(timed->appliedTimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(particles->main.simulationSpeed, 1.5f);
    GameHelper::setTimeScale(2);  // not followed while enabled
    step();
    EXPECT_FLOAT_EQ(particles->main.simulationSpeed, 1.5f);
    GameHelper::setTimeScale(1);
}

}  // namespace
