/*
 * Plays a board run and checks where the token lands, which coins the player gains and when the
 * die can be used. A test starts a run, feeds chosen faces to the die, lets frames pass and then
 * reads the state back from the map, the round, the dice and the run. Walking, tile events and
 * round changes take stepped time, so an expectation holds only once enough of it has passed.
 * Several tests jump straight to the boss round instead of playing the rounds before it. Two
 * parameterised tables pin the length of a hop and the time from tap to landing.
 */
#include <gtest/gtest.h>

#include "src/board/run/IStageProgress.h"
#include "src/core/events/UpwardRequests.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class TokenWalk : public testing::BoardFixture {
protected:
    // Starts on the stage's boss round (its third).
    void startOnBossRound() {
        // The overrides live on run, so they are set after startRun and before the first frames
        // are stepped. roundForTest counts from one: 3 shows up as reachedRound() 2.
        startRun(true);
        run->testMap = true;
        run->mapForTest = 1;
        run->roundForTest = 3;
        stepSeconds(1.3);
    }
};

TEST_F(TokenWalk, TheRunStartsOnTheFirstTileWith500CoinsAndTheDieOn) {
    startAndSettle();
    ASSERT_NE(map(), nullptr);
    ASSERT_NE(token(), nullptr);
    EXPECT_EQ(tokenIndex(), 0);
    EXPECT_EQ(player->coin(), StageMap::kStartCoins);
    EXPECT_TRUE(dice->isActive());
}

TEST_F(TokenWalk, AScriptedRunThroughTwoOrdinaryRoundsAndTheBossRound) {
    startAndSettle();
    // Round 0: 0 -> 1 (Coin), -> 6 (Coin), -> 12 (Minion on 10 and 11 are passed), -> 15 past the Village on 13.
    roll(1);
    EXPECT_EQ(tokenIndex(), 1);
    EXPECT_EQ(player->coin(), 500 + 170);
    EXPECT_TRUE(dice->isActive());
    roll(5);
    EXPECT_EQ(tokenIndex(), 6);
    EXPECT_EQ(player->coin(), 500 + 170 + 170);
    roll(6);
    EXPECT_EQ(tokenIndex(), 12);
    roll(6, 2.0);  // capped at the last tile: 3 steps, through the Village on 13
    EXPECT_EQ(tokenIndex(), 15);
    EXPECT_FALSE(dice->isActive()) << "the round change holds the die";
    dice->activeRaycatDice(true);
    EXPECT_FALSE(dice->isActive()) << "an event's late callback cannot free the die during the change";
    stepSeconds(4);
    EXPECT_EQ(map()->reachedRound(), 1);
    EXPECT_EQ(map()->reachedTileInRoundCur(), 0);
    EXPECT_EQ(tokenIndex(), 0);
    EXPECT_TRUE(dice->isActive());
    EXPECT_EQ(dice->rollCount(), 0);
    // Round 1: straight to its last tile.
    for (int face : {6, 6, 3}) rollWhenReady(face);
    // 6 + 6 + 3 lands exactly on 15, so here no step is cut off, unlike the final 6 of the round
    // before.
    EXPECT_EQ(tokenIndex(), 15);
    stepSeconds(4);
    EXPECT_EQ(map()->reachedRound(), 2);
    EXPECT_TRUE(round()->roundBoos());
    EXPECT_TRUE(stageProgressOf(run)->isBossRound());
    EXPECT_TRUE(stageProgressOf(run)->isLastRound());
    EXPECT_EQ(run->gameResult(), GameResult::None);
}

// The battles and their hud stand below the board: they read its progress and its token through the run.
TEST_F(TokenWalk, TheLevelsBelowTheBoardReadItsProgressThroughTheRun) {
    EXPECT_EQ(stageProgressOf(nullptr), nullptr);
    startAndSettle();
    const IStageProgress* progress = stageProgressOf(run);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->heroTokenTransform(), token()->transform());
    EXPECT_FALSE(progress->isBossRound());
    EXPECT_FALSE(progress->isLastRound());
    roll(5);
    EXPECT_EQ(progress->reachedTileInRoundCur(), 5);
    EXPECT_EQ(progress->tilesInReachedRound(), round()->tileCount());
}

// Battles and the run's player free or hold the die through the bus; the die hears them even while hidden,
// and a hold still wins.
TEST_F(TokenWalk, ARequestFromBelowTurnsTheDieEvenWhileHiddenButNotThroughAHold) {
    startAndSettle();
    ASSERT_TRUE(dice->isActive());
    dice->gameObject()->setActive(false);
    DiceRaycastRequest::trigger(false);
    EXPECT_FALSE(dice->isActive()) << "a hidden die still hears";
    dice->gameObject()->setActive(true);
    DiceRaycastRequest::trigger(true);
    EXPECT_TRUE(dice->isActive());
    // The hold comes before the request, so the request to free the die arrives while the hold is
    // in force and has to lose against it.
    dice->holdForTurn(true);
    DiceRaycastRequest::trigger(true);
    EXPECT_FALSE(dice->isActive()) << "a held die stays off";
}

TEST_F(TokenWalk, CoinsScaleWithTheReachedRound) {
    startOnBossRound();
    ASSERT_EQ(map()->reachedRound(), 2);
    const int before = player->coin();
    roll(6);
    roll(6);  // 12: Coin
    EXPECT_EQ(tokenIndex(), 12);
    // The factor is the reached round plus one: round 2 pays 170 * 3 = 510, where round 0 paid
    // 170. The sum covers both rolls, so the stop on 6 adds nothing here.
    EXPECT_EQ(player->coin(), before + 170 * 3);
}

TEST_F(TokenWalk, ABossRoundWrapsAroundTheRing) {
    startOnBossRound();
    roll(6);
    roll(6);
    roll(2);
    EXPECT_EQ(tokenIndex(), 14);
    // 14 + 4 = 18, and 18 - 16 = 2 on the ring. The token index wraps, while
    // reachedTileInRoundCur() keeps counting and stays at 18.
    roll(4);
    EXPECT_EQ(tokenIndex(), 2);
    EXPECT_EQ(map()->reachedTileInRoundCur(), 18);
}

TEST_F(TokenWalk, TheFifteenthRollOfABossRoundBreaksTheRingAndStartsTheBossBattle) {
    startOnBossRound();
    // Nothing on the way: the ring is about the rolls, not what the tiles hold.
    for (int i = 1; i < round()->tileCount(); ++i) round()->tileAt(i)->setTileEvent(TileEvent::Empty);
    // Fourteen sixes make 84 steps, over five laps of the 16 tiles, and the run still has no
    // result: passing the last tile does not end a boss round.
    for (int i = 0; i < 14; ++i) rollWhenReady(6);
    ASSERT_EQ(run->gameResult(), GameResult::None);
    EXPECT_EQ(dice->rollCount(), 14);
    rollWhenReady(1, 1.0);
    EXPECT_EQ(dice->rollCount(), 15);
    // The terms add up to 5.58 s, the stretch that has to pass after the fifteenth roll before the
    // battle can be expected.
    stepSeconds(0.35 + 0.33 + 16 * 0.1 + 1 + 1.5 + 0.5 + 0.3);
    // The battle may already be decided by the time this is read, so either a running fight or a
    // result counts as proof that it started.
    EXPECT_TRUE(battle->isFighting() || run->gameResult() != GameResult::None);
    EXPECT_FALSE(dice->isActive());
}

TEST_F(TokenWalk, AMoveCardOnTheLastTileOfABossRoundGivesTheDieBack) {
    startOnBossRound();
    roll(6);
    roll(6);
    roll(3);
    ASSERT_EQ(tokenIndex(), 15);
    // The die is switched off first, so finding it on afterwards shows that the token's call gave
    // it back.
    dice->activeRaycatDice(false);
    // Calls the token directly, without a roll. No frame is stepped afterwards, so the die has to
    // come back within this very call, and the token must not take the 3 steps.
    token()->onCompleteRollingDice(3);
    EXPECT_TRUE(dice->isActive());
    EXPECT_EQ(tokenIndex(), 15);
}

TEST_F(TokenWalk, AKnockOntoAKnockTileEndsThere) {
    startOnBossRound();
    round()->tileAt(11)->setStepKnock(-6);  // back onto the Knock tile on 5
    round()->tileAt(5)->setStepKnock(6);    // which would send it back to 11 for ever
    // 6 + 5 = 11, whose knock sends the token to 11 - 6 = 5. The knock on 5 is not followed, so
    // the chain ends after one.
    roll(6);
    roll(5, 5);
    EXPECT_EQ(tokenIndex(), 5);
    EXPECT_TRUE(dice->isActive());
}

TEST_F(TokenWalk, AKnockThatWouldLeaveTheRingLeavesTheTokenWhereItIs) {
    startOnBossRound();
    // 5 - 6 = -1 lies before the first tile. A knock does not wrap to the other end as a walk
    // does; it is dropped and the die still comes back.
    round()->tileAt(5)->setStepKnock(-6);
    roll(5);
    EXPECT_EQ(tokenIndex(), 5);
    EXPECT_TRUE(dice->isActive());
}

struct StepRow {
    bool isLast;
    float speed;
    float seconds;
};
class StepTimings : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepTimings, FollowTheSpeedButNeverSlowDown) {
    EXPECT_NEAR(HeroMapController::stepDuration(GetParam().isLast, GetParam().speed), GetParam().seconds, 1e-6f);
}
// Speed divides the base times of 0.15 s for a hop and 0.33 s for the last one, but only above 1:
// speed 2 gives 0.075 and 0.165, while 0.5 keeps the full base times.
INSTANTIATE_TEST_SUITE_P(Table, StepTimings,
                         ::testing::Values(StepRow{false, 1, 0.15f}, StepRow{true, 1, 0.33f}, StepRow{false, 2, 0.075f},
                                           StepRow{true, 2, 0.165f}, StepRow{false, 0.5f, 0.15f},
                                           StepRow{true, 0.5f, 0.33f}));

// Engine seconds from the tap to the landing of a roll of 3: the roll, 0.1 + 0.25 s of game time, two
// hops and the last one.
struct RollRow {
    float speed;
    double seconds;
};
// BoardFixture already brings its own test base, so the parameter is mixed in through
// WithParamInterface rather than TestWithParam.
class RollTimings : public testing::BoardFixture, public ::testing::WithParamInterface<RollRow> {};

TEST_P(RollTimings, FromTheTapToTheLanding) {
    startAndSettle();
    // Set only after the start has settled, so the changed speed applies to the measured roll
    // alone.
    GameHelper::setTimeScale(GetParam().speed);
    dice->setDiceResultManually(3);
    dice->onClickRoll();
    int frames = 0;
    // The frame limit ends the loop if the token never reaches tile 3; otherwise a broken walk
    // would hang the test.
    while (tokenIndex() != 3 && frames < 2000) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, GetParam().seconds, 0.05) << "speed " << GetParam().speed;
}
// The terms are roll, wait and hops. At speed 0.5 only the wait stretches, 0.35 / 0.5 = 0.7, while
// roll and hops keep their length; at speed 2 all three halve, 0.94 s in total.
INSTANTIATE_TEST_SUITE_P(Speeds, RollTimings,
                         ::testing::Values(RollRow{0.5f, 0.9 + 0.7 + 0.63}, RollRow{1, 0.9 + 0.35 + 0.63},
                                           RollRow{2, 0.45 + 0.175 + 0.315}));

TEST_F(TokenWalk, TheRollableTilesWrapAndShareOneList) {
    startAndSettle();
    const auto& first = map()->getListTileRollable(round()->tileAt(14));
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(round()->indexOf(first[0]), 15);
    EXPECT_EQ(round()->indexOf(first[1]), 0);
    EXPECT_EQ(round()->indexOf(first[5]), 4);
    // This call refills the list that first refers to, so the checks on first must come before it.
    // A caller that needs both results has to copy the first.
    const auto& second = map()->getListTileRollable(round()->tileAt(3));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(round()->indexOf(second[0]), 4);
}

TEST_F(TokenWalk, FindsTheNextTileWithAnEventWithoutWrapping) {
    startAndSettle();
    int distance = -1;
    EXPECT_TRUE(map()->findNextRollingTileWithEvent(TileEvent::Coin, distance));
    EXPECT_EQ(distance, 1);
    // A failed search overwrites distance with 0 instead of leaving the 1 of the search before.
    EXPECT_FALSE(map()->findNextRollingTileWithEvent(TileEvent::Village, distance));
    EXPECT_EQ(distance, 0);
}

TEST_F(TokenWalk, RemovingTheHeroOnTheTokenShowsTheRostersFirstAndKeepsTheTile) {
    startAndSettle();
    roll(1);
    ASSERT_EQ(map()->previewHeroId(), 6);
    player->onRemoveHero(player->listHero.back().get());
    EXPECT_EQ(map()->previewHeroId(), 6) << "another hero: nothing changes";
    // Added after the last hero was removed, so hero 2 is next in line when the one shown on the
    // token goes.
    player->addHero(PersistenceAsset::instance().getHero(2), 1);
    player->onRemoveHero(player->listHero.front().get());
    EXPECT_EQ(map()->previewHeroId(), 2);
    EXPECT_EQ(tokenIndex(), 1);
    player->onRemoveHero(player->listHero.front().get());
    EXPECT_EQ(map()->previewHeroId(), 0) << "an empty roster leaves the token without a figure";
    EXPECT_EQ(tokenIndex(), 1);
}

TEST_F(TokenWalk, TheClockIsFrozenWhileAWindowPausesTheRun) {
    startAndSettle();
    run->pause();
    // Face and tap are given during the pause, and the roll is not lost: after resume() the token
    // walks its 2 tiles without another tap.
    dice->setDiceResultManually(2);
    dice->onClickRoll();
    stepSeconds(3);
    EXPECT_EQ(tokenIndex(), 0) << "the walk waits for game time";
    run->resume();
    stepSeconds(2);
    EXPECT_EQ(tokenIndex(), 2);
}

}  // namespace
}  // namespace game
