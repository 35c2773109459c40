/*
 * Checks delayed calls and the wait objects shared through GameConst, by stepping game time and
 * recording when callbacks and routines resume. Delays follow scaled time and do not depend on the
 * loaded scene. The last test needs no engine fixture, as it looks at the fixed culture alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "src/battle/presentation/GameConst.h"
#include "src/core/utils/CommonUtils.h"

namespace game {
namespace {

class Scheduled : public engine::testing::EngineFixture {};

TEST_F(Scheduled, RunsOnALaterFrameNeverDuringTheCall) {
    int calls = 0;
    CommonUtils::scheduledCallback(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    step(5);
    EXPECT_EQ(calls, 1);
    CommonUtils::scheduledCallback(0, nullptr);  // nothing, and nothing reported
    step();
}

TEST_F(Scheduled, WaitsScaledTimeAndStandsStillAtTimeScaleZero) {
    int calls = 0;
    // The wait adds up 0.25 s, then nothing during 2 s at scale 0, then 0.3 s: 0.55 s in all, past
    // the 0.5 s asked for.
    CommonUtils::scheduledCallback(0.5f, [&] { ++calls; });
    stepSeconds(0.25);
    engine::Time::setTimeScale(0);
    stepSeconds(2);
    EXPECT_EQ(calls, 0);
    engine::Time::setTimeScale(1);
    stepSeconds(0.3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduled, OutlivesSceneLoads) {
    engine::SceneManager::registerScene("A", [](engine::Scene&) {});
    engine::SceneManager::registerScene("B", [](engine::Scene&) {});
    engine::SceneManager::loadScene("A");
    int calls = 0;
    CommonUtils::scheduledCallback(0.1f, [&] { ++calls; });
    engine::SceneManager::loadScene("B");
    stepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

// Waits on the shared wait objects: each await times itself.
engine::Routine twoHalfSeconds(std::vector<double>* marks) {
    co_await GameConst::waitHalfSecond();
    marks->push_back(engine::Time::timeAsDouble());
    co_await GameConst::waitHalfSecond();
    marks->push_back(engine::Time::timeAsDouble());
    co_await GameConst::waitQuarterSecond();
    co_await GameConst::waitOneSecond();
    marks->push_back(engine::Time::timeAsDouble());
}

// Has no behaviour of its own; it gives the routine an object to run on.
struct Host : engine::Behaviour {};

TEST_F(Scheduled, SharedWaitsTimeEachAwaitOnItsOwn) {
    // The routine writes through a raw pointer over many frames, so the vector must live until the
    // stepping is done.
    std::vector<double> marks;
    auto* host = engine::GameObject::create("Host")->addComponent<Host>();
    host->startRoutine(twoHalfSeconds(&marks));
    stepSeconds(2.5);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[0], 0.5, 1.0 / 60);
    EXPECT_NEAR(marks[1], 1.0, 1.0 / 30);
    // The third mark follows two waits: 1.0 + 0.25 + 1 = 2.25. The tolerances widen because each
    // await ends on a whole frame and the excess adds up.
    EXPECT_NEAR(marks[2], 2.25, 0.05);
    // Repeated calls return the same object, so the time of an await cannot be kept in it without
    // mixing up its users.
    EXPECT_EQ(&GameConst::waitOneSecond(), &GameConst::waitOneSecond());
}

TEST(GameConstCulture, IsOneFixedCultureMadeOnce) {
    EXPECT_EQ(GameConst::culture().name, GameConst::kCultureName);
    EXPECT_EQ(&GameConst::culture(), &GameConst::culture());
    EXPECT_EQ(GameConst::culture().decimalSeparator, ".");
}

}  // namespace
}  // namespace game
