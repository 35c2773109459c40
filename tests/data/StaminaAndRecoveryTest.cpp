/*
 * Checks stamina and ticket counts as they are spent, refilled by elapsed time and kept in the
 * preference store. The first group calls the helper directly and looks at values, stored keys,
 * toasts and events. The second places recovery components and moves the clock together with the
 * frames, so refills come from the components themselves. Both rest on the stored
 * TimedRewardPeriod_ start of the running refill. A spend from full moves that start, so the order
 * of spending, clock changes and placing matters.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/MetaRecoverBossHuntDungeonTicket.h"
#include "src/data/timed/MetaRecoverChallengeGorgeDungeonTicket.h"
#include "src/data/timed/MetaRecoverRaidTicket.h"
#include "src/data/timed/StaminaRecoverMeta.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/data/pass/SurvivalPassHelper.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

using engine::PlayerPrefs;
using namespace game;

class StaminaTest : public datatest::DataTest {};

TEST_F(StaminaTest, CapCostAndStart) {
    EXPECT_EQ(StaminaHelper::hudLimit(), 30);
    EXPECT_EQ(StaminaHelper::stamina(), 30) << "a new player starts full";
    EXPECT_EQ(StaminaHelper::getStaminaCostForStage(17), 5);
    bool premium = true;
    // The cap is the base 30 plus the bonus of an active membership: premium gives 30 + 20 = 50,
    // while standard's 10 is left out because its callback returns false. The callbacks are asked
    // when the cap is read, so flipping premium moves it without a new setMemberships call.
    MembershipHelper::setMemberships({{"standard", 10, [] { return false; }}, {"premium", 20, [&] { return premium; }}});
    EXPECT_EQ(StaminaHelper::hudLimit(), 50);
    EXPECT_FALSE(StaminaHelper::isFullStamina());
    premium = false;
    EXPECT_TRUE(StaminaHelper::isFullStamina());
    PlayerPrefs::setInt("StaminaHelper_Stamina", 4);
    StaminaHelper::init();
    EXPECT_EQ(StaminaHelper::stamina(), 4);
}

TEST_F(StaminaTest, SpendingWithAShortfall) {
    datatest::RequestCounter<BuyStaminaPopupRequest> popups;
    StaminaHelper::setStamina(4);
    // The second argument decides whether a refusal also requests the buy popup. Both refusals
    // raise a toast, hence two toasts but one popup.
    EXPECT_FALSE(StaminaHelper::tryToConsume(5, false));
    EXPECT_EQ(popups.count, 0);
    EXPECT_FALSE(StaminaHelper::tryToConsume(5, true));
    EXPECT_EQ(popups.count, 1);
    EXPECT_EQ(StaminaHelper::stamina(), 4);
    ASSERT_EQ(Toast::recent().size(), 2u);
    EXPECT_EQ(Toast::recent().back().text, "Not enough stamina");

    StaminaHelper::setStamina(9);
    EXPECT_TRUE(StaminaHelper::tryToConsume(5, false));
    EXPECT_EQ(StaminaHelper::stamina(), 4);
    EXPECT_EQ(SurvivalPassHelper::getStaminaSpent(), 5);
    // A negative cost is refused; accepted, it would raise stamina from 4 to 9.
    EXPECT_FALSE(StaminaHelper::tryToConsume(-5, false));
    EXPECT_EQ(StaminaHelper::stamina(), 4);
}

TEST_F(StaminaTest, SpendingFromFullRestartsTheRefillClock) {
    struct Case {
        int stamina;
        int amount;
        bool restarts;
    };
    const Case cases[] = {{30, -5, true}, {40, -5, true}, {29, -5, false}, {30, 10, false}};
    for (const Case& c : cases) {
        StaminaHelper::setStamina(c.stamina);
        // Deleted after setStamina and before update, so a key found below can only come from
        // update. The period restarts when a negative change begins at 30 or more: 30 and 40
        // qualify, 29 is already below the cap, and +10 is no spend.
        PlayerPrefs::deleteKey("TimedRewardPeriod_Stamina");
        StaminaHelper::update(c.amount);
        EXPECT_EQ(StaminaHelper::stamina(), c.stamina + c.amount);
        EXPECT_EQ(PlayerPrefs::hasKey("TimedRewardPeriod_Stamina"), c.restarts) << c.stamina << " " << c.amount;
    }
    datatest::EventCounter<StaminaUpdatedEvent> events;
    StaminaHelper::setStamina(28);
    PlayerPrefs::deleteKey("StaminaHelper_Stamina");
    StaminaHelper::update(0);
    EXPECT_FALSE(PlayerPrefs::hasKey("StaminaHelper_Stamina"));
    EXPECT_EQ(events.count, 1);
    StaminaHelper::update(10);
    EXPECT_EQ(StaminaHelper::stamina(), 38) << "only the timed refill stops at the cap";
    EXPECT_EQ(events.count, 2);
}

// The recovery components, run on a clock that moves with the frames.
class RecoveryTest : public datatest::DataTest {
protected:
    // Returns after a step, so the component has already granted what was due and values can be
    // checked straight away.
    template <class T>
    T* place() {
        auto* meta = engine::GameObject::create("recovery")->addComponent<T>();
        step();
        return meta;
    }
    // Moves the clock before stepping the engine, so a frame sees its own time. The 1e-9 keeps
    // rounding in the summed t from adding an extra frame. Larger frames keep long runs short: 3
    // hours and 5 seconds at 5 take 2161 steps.
    void run(double seconds, double frame = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            engine::Clock::advance(TimeSpan::fromSeconds(frame));
            engine().step(frame);
        }
    }
    // Sets up a refill period that began the given hours ago with nothing taken from it. Call it
    // before place, whose step already acts on these keys.
    static void anchorAgo(const char* id, double hours) {
        PlayerPrefs::setString(std::string("TimedRewardPeriod_") + id, (engine::Clock::now() - TimeSpan::fromHours(hours)).toString());
        PlayerPrefs::setInt(std::string("TimedRewardCount_") + id, 0);
    }
};

TEST_F(RecoveryTest, StaminaReturnsCappedAndTheStepsAreUsed) {
    StaminaHelper::setStamina(12);
    anchorAgo("Stamina", 2);
    auto* meta = place<StaminaRecoverMeta>();
    EXPECT_EQ(StaminaRecoverMeta::instance(), meta);
    EXPECT_EQ(StaminaHelper::stamina(), 30) << "12 + 4 x 5, capped";
    // Two hours hold 4 steps of 30 minutes. All 4 are used up although 12 + 20 = 32 passes the
    // cap, so the surplus cannot be paid out after a later spend.
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Stamina, false).availableCount, 0);
    run(3);
    EXPECT_EQ(StaminaHelper::stamina(), 30);
}

TEST_F(RecoveryTest, StaminaSpentFromFullComesBackStepByStep) {
    place<StaminaRecoverMeta>();
    ASSERT_TRUE(StaminaHelper::tryToConsume(10, false));
    run(29 * 60);
    EXPECT_EQ(StaminaHelper::stamina(), 20);
    run(62);
    EXPECT_EQ(StaminaHelper::stamina(), 25) << "the first 5 come 30 minutes after the spend";
    run(30 * 60);
    EXPECT_EQ(StaminaHelper::stamina(), 30);
    run(30 * 60);
    EXPECT_EQ(StaminaHelper::stamina(), 30) << "never above the cap by the refill";
}

TEST_F(RecoveryTest, ReturningToTheAppGrantsWhatCameMeanwhile) {
    place<StaminaRecoverMeta>();
    StaminaHelper::update(-30);
    engine().sendApplicationPause(true);
    // Moving the clock alone grants nothing; the resume below does. One hour is 2 steps of 5, so
    // stamina goes from 0 to 10.
    advanceHours(1);
    engine().sendApplicationPause(false);
    EXPECT_EQ(StaminaHelper::stamina(), 10);
    advanceHours(1);
    // Focus and resume on one return: granted once.
    engine().sendApplicationFocus(true);
    engine().sendApplicationPause(false);
    EXPECT_EQ(StaminaHelper::stamina(), 20);
    engine().sendApplicationFocus(false);
    advanceHours(1);
    EXPECT_EQ(StaminaHelper::stamina(), 20) << "losing focus grants nothing";
}

TEST_F(RecoveryTest, AGrantNeverLowersAValueThatRoseMeanwhile) {
    StaminaHelper::setStamina(28);
    // The next step is due in 1.5 s: the fill task finds it after its second wait.
    PlayerPrefs::setString("TimedRewardPeriod_Stamina", DateTimeHelper::toExactText(engine::Clock::now() - TimeSpan::fromSeconds(1798.5)));
    PlayerPrefs::setInt("TimedRewardCount_Stamina", 0);
    place<StaminaRecoverMeta>();
    run(1.5);
    // Lifts stamina from 28 to 38 before the due step is found. A grant that simply wrote the cap
    // would pull it back to 30.
    StaminaHelper::update(10);  // bought during the fill task's last second
    run(1.5);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Stamina, false).availableCount, 0) << "the step was granted";
    EXPECT_EQ(StaminaHelper::stamina(), 38);
}

TEST_F(RecoveryTest, RaidTicketsRefillToTen) {
    RaidTicketResource::setValue(7, true);
    // One raid ticket returns every 3 hours, so 9 hours bring 7 back to 10.
    anchorAgo("RaidTicket", 9);
    auto* meta = place<MetaRecoverRaidTicket>();
    EXPECT_EQ(MetaRecoverRaidTicket::instance(), meta);
    EXPECT_EQ(RaidTicketResource::value(), 10);
    run(3 * 3600 + 5, 5);
    EXPECT_EQ(RaidTicketResource::value(), 10) << "idle while full";
    // The 3 hours count from this spend, not from the idle time before it: 10 seconds short of
    // them the value is still 9, 10 seconds past them it is 10.
    RaidTicketResource::update(-1, true, false);
    run(3 * 3600 - 10, 5);
    EXPECT_EQ(RaidTicketResource::value(), 9);
    run(20, 1);
    EXPECT_EQ(RaidTicketResource::value(), 10) << "counted from the spend from 10";
}

TEST_F(RecoveryTest, DungeonTicketsRefillAfterMidnight) {
    auto* meta = place<MetaRecoverChallengeGorgeDungeonTicket>();
    EXPECT_EQ(&meta->resourceHelper(), &ChallengeGorgeTicketResource::instance());
    ASSERT_TRUE(ChallengeGorgeTicketResource::tryToConsume(1));
    ASSERT_TRUE(ChallengeGorgeTicketResource::tryToConsume(1));
    run(13 * 3600 + 59 * 60 + 50, 10);  // to 23:59:50
    EXPECT_EQ(ChallengeGorgeTicketResource::value(), 1) << "spending from 3 gave up today's refill";
    run(15, 1);
    EXPECT_EQ(ChallengeGorgeTicketResource::value(), 3) << "a few seconds after midnight";

    // Tickets below 3 that were never spent from full today refill at once.
    BossHuntTicketResource::setValue(1, true);
    place<MetaRecoverBossHuntDungeonTicket>();
    EXPECT_EQ(BossHuntTicketResource::value(), 3);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::BossHuntDungeonTicket, false).availableCount, 0);
}

}  // namespace
