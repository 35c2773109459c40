/*
 * Steps a whole board through engine time and checks how the run's own clock and its waits follow:
 * still at first, frozen while paused, scaled by the game speed and zero once the controller is
 * gone. These tests start a run through the board fixture, advance it by known seconds and
 * compare. A separate table checks the completed share of a run by plain arithmetic, without a
 * board.
 */
#include <gtest/gtest.h>

#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class RunClock : public testing::BoardFixture {};

TEST_F(RunClock, StandsStillForTheFirstSecondThenFollowsTheFrames) {
    startRun(false);
    // This stops at 1.05 s with the clock still at zero. One more second ends at 2.05 s, where a
    // clock that started near 1.1 s reads about 0.95.
    stepSeconds(0.1 + 1.0 - 0.05);
    EXPECT_EQ(run->time(), 0.0f);
    stepSeconds(1.0);
    EXPECT_GT(run->time(), 0.9f);
    EXPECT_LT(run->time(), 1.1f);
}

TEST_F(RunClock, IsFrozenWhilePausedAndKeepsItsValue) {
    startAndSettle(false);
    stepSeconds(0.5);
    run->pause();
    const float at = run->time();
    stepSeconds(2);
    EXPECT_EQ(run->time(), at);
    run->resume();
    stepSeconds(0.5);
    EXPECT_NEAR(run->time(), at + 0.5f, 0.02f);
}

struct SpeedRow {
    float speed;
    double engineSecondsForOneGameSecond;
};
class RunClockSpeeds : public RunClock, public ::testing::WithParamInterface<SpeedRow> {};

TEST_P(RunClockSpeeds, AWaitOfOneSecondTakesOneOverTheSpeedInEngineTime) {
    startAndSettle(false);
    GameHelper::setTimeScale(GetParam().speed);
    bool ran = false;
    run->wait(1.0f, [&] { ran = true; });
    // Checks 0.03 s on either side of the due time: at speed 2 the wait is still open at 0.47 s
    // and done at 0.53 s.
    stepSeconds(GetParam().engineSecondsForOneGameSecond - 0.03);
    EXPECT_FALSE(ran);
    stepSeconds(0.06);
    EXPECT_TRUE(ran);
}
INSTANTIATE_TEST_SUITE_P(Speeds, RunClockSpeeds,
                         ::testing::Values(SpeedRow{0.5f, 2.0}, SpeedRow{1.0f, 1.0}, SpeedRow{2.0f, 0.5}));

TEST_F(RunClock, AWaitNeverRunsWhilePausedAndFinishesItsRemainderAfterResume) {
    startAndSettle(false);
    bool ran = false;
    run->wait(1.0f, [&] { ran = true; });
    stepSeconds(0.5);
    run->pause();
    stepSeconds(3);
    EXPECT_FALSE(ran);
    run->resume();
    // With the 0.5 s from before the pause this makes 0.95 s of the wait, and the next step takes
    // it to 1.05 s.
    stepSeconds(0.45);
    EXPECT_FALSE(ran);
    stepSeconds(0.1);
    EXPECT_TRUE(ran);
}

TEST_F(RunClock, AWaitOfZeroRunsOnTheNextAdvancedFrameNotInTheCall) {
    startAndSettle(false);
    bool ran = false;
    run->wait(0.0f, [&] { ran = true; });
    EXPECT_FALSE(ran);
    step(2);
    EXPECT_TRUE(ran);
}

TEST_F(RunClock, TheClockGettersReadZeroOnceTheControllerIsGone) {
    startAndSettle(false);
    stepSeconds(0.5);
    EXPECT_GT(GameHelper::time(), 0.0f);
    engine::Object::destroy(run->gameObject());
    step();
    EXPECT_EQ(GameHelper::time(), 0.0f);
    EXPECT_EQ(GameHelper::deltaTime(), 0.0f);
}

TEST_F(RunClock, EndGameRecordsPausesAndSetsTheSpeedBackToOne) {
    startAndSettle(false);
    GameHelper::setTimeScale(2);
    run->quitGame();
    EXPECT_EQ(run->gameResult(), GameResult::Lose);
    EXPECT_TRUE(run->isPaused());
    EXPECT_EQ(GameHelper::timeScale(), 1.0f);
}

struct ShareRow {
    int rounds, reached, walked, tiles;
    float share;
};
class CompleteShare : public ::testing::TestWithParam<ShareRow> {};

// The first round counts its walked part; from the second on, the reached round counts whole as well.
TEST_P(CompleteShare, CountsTheRoundsReachedAndTheWalkedPartOfTheReachedOne) {
    const ShareRow row = GetParam();
    EXPECT_NEAR(GcQuorl::completeShare(row.rounds, row.reached, row.walked, row.tiles), row.share, 1e-4f);
}
// The second row has reached index 1 of 4 rounds with nothing walked: (1 + 1 + 0) / 4 = 0.5. The
// third is (2 + 1 + 5/10) / 4 = 0.875. With no rounds and no tiles the share is 0 instead of a
// division by zero.
INSTANTIATE_TEST_SUITE_P(Table, CompleteShare,
                         ::testing::Values(ShareRow{3, 0, 5, 20, 0.08333f}, ShareRow{4, 1, 0, 10, 0.5f},
                                           ShareRow{4, 2, 5, 10, 0.875f},
                                           // never above a win, however far the last round's walk wraps
                                           ShareRow{3, 2, 8, 16, 1.0f}, ShareRow{1, 0, 40, 16, 1.0f},
                                           ShareRow{0, 0, 0, 0, 0.0f}));

TEST_F(RunClock, AWonRunIsComplete) {
    startAndSettle(false);
    // The run has barely begun, so the full share comes from the result and not from tiles walked.
    run->endGame(GameResult::Win);
    EXPECT_EQ(run->getCompletePercent(), 1.0f);
}

}  // namespace
}  // namespace game
