/*
 * Steps a run clock that has no board and checks when it starts, what its frame listeners see and
 * how waits on it behave. GcQuorl owns the time, and GameHelper's getters must report the same
 * values. Since the clock stands still at first, tests that need a moving clock step past that
 * stretch before they begin.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"

namespace {

using game::GameHelper;
using game::GcQuorl;

// Records the run time at which each of its two waits lets go.
class Waiter : public engine::Behaviour {
public:
    std::vector<float> lets;
    engine::Routine waitTwice(GcQuorl* quorl) {
        co_await quorl->wait(0.5f);
        lets.push_back(quorl->time());
        co_await quorl->waitWhileBusy();
        lets.push_back(quorl->time());
    }
};

class RunClockTest : public engine::testing::EngineFixture {
protected:
    GcQuorl* quorl = nullptr;
    void SetUp() override {
        quorl = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        quorl->hasSceneRollingDice = false;  // a clock without a board
    }
};

TEST_F(RunClockTest, StartsASecondAfterTheRunStartAndRaisesItsFrameAfterAdvancing) {
    int frames = 0;
    float seen = -1;
    quorl->onGameFrame().add([&] {
        ++frames;
        seen = quorl->time();
    });
    // Just short of a second there is neither a frame event nor any run time.
    stepSeconds(0.99);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(GameHelper::timeGetter()(), 0);
    stepSeconds(0.2);  // after the start sequence: a frame and 0.1 s before the clock's first second
    EXPECT_GT(frames, 0);
    // Had the event been raised before the clock advanced, the listener's value would lag one
    // frame behind.
    EXPECT_EQ(seen, quorl->time());
    EXPECT_EQ(GameHelper::timeGetter()(), quorl->time());
    EXPECT_FLOAT_EQ(GameHelper::deltaTimeGetter()(), 1.0f / 120);
}

TEST_F(RunClockTest, EffectEndTime) {
    stepSeconds(1.5);
    EXPECT_FLOAT_EQ(GameHelper::getEffectEndTime(2), quorl->time() + 2);
    // A negative duration means an effect without end, not one that has already ended.
    EXPECT_EQ(GameHelper::getEffectEndTime(-0.1f), GameHelper::kEffectEndNever);
}

TEST_F(RunClockTest, WaitsHoldOnTheRunClock) {
    stepSeconds(1.2);
    auto* waiter = engine::GameObject::create("Waiter")->addComponent<Waiter>();
    const float t0 = quorl->time();
    waiter->startRoutine(waiter->waitTwice(quorl));
    quorl->pause();
    // Four times the 0.5 s wait, so a wait on frame time would have let go here.
    stepSeconds(2);
    EXPECT_TRUE(waiter->lets.empty());
    quorl->resume();
    stepSeconds(0.6);
    ASSERT_EQ(waiter->lets.size(), 2u);
    EXPECT_GT(waiter->lets[0], t0 + 0.5f);
    // The wait may end late by a frame or two: two frames of 1/120 s are about 0.017 s.
    EXPECT_LT(waiter->lets[0], t0 + 0.52f);
}

TEST_F(RunClockTest, ActionRemovedDuringTheRaiseIsNotCalledAgain) {
    stepSeconds(1.2);
    int a = 0, b = 0;
    engine::ListenerId second = 0;
    quorl->onGameFrame().add([&] {
        ++a;
        quorl->onGameFrame().remove(second);
    });
    // The first listener captures this id by reference and runs earlier in the same raise, so the
    // second is gone before its first turn. On later frames the same id is removed again, which
    // must not disturb the first.
    second = quorl->onGameFrame().add([&] { ++b; });
    step(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
}

}  // namespace
