/*
 * Exercises the game's counted resources through the calls they share: reading, setting, adding
 * and consuming. Every change goes to PlayerPrefs under the resource's own key, and the tests look
 * at both the value in memory and the stored one. Changes may also send a redraw request for a
 * counter, restart a refill clock or raise an event, depending on the resource. Resources without
 * a key are covered too: they read as 0 and refuse changes.
 */
#include <gtest/gtest.h>

#include <climits>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/CrystalResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/GoldenKeyResource.h"
#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/NextLevelResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/TimeRuneResource.h"
#include "src/data/resources/UndoResource.h"

namespace {

using engine::PlayerPrefs;
using namespace game;

class ResourceHelperTest : public datatest::DataTest {
protected:
    // Which counters were asked to redraw.
    std::vector<CounterWidget> refreshed;
    // The callback holds this fixture's address, so the destructor has to remove it before the
    // object is gone. The vector is declared first and so exists before the listener can fire.
    DataEvents::ListenerId listener = DataEvents::listen<CounterWidget>([this](const CounterWidget& w) { refreshed.push_back(w); });
    ~ResourceHelperTest() override { DataEvents::unlisten<CounterWidget>(listener); }

};

TEST_F(ResourceHelperTest, AFreshStoreGivesEveryDefault) {
    struct Case {
        const char* name;
        int (*value)();
        int expected;
    };
    // Plain function pointers let one loop check resources that are separate classes.
    const Case cases[] = {
        {"diamonds", &DiamondResource::value, 0},           {"gold", &GoldResource::value, 0},
        {"free-ad tickets", &FreeAdTicketResource::value, 0}, {"golden keys", &GoldenKeyResource::value, 0},
        {"magic runes", &MagicRuneResource::value, 0},      {"time runes", &TimeRuneResource::value, 0},
        {"raid tickets", &RaidTicketResource::value, 10},   {"gorge tickets", &ChallengeGorgeTicketResource::value, 3},
        {"maze tickets", &DarkMazeTicketResource::value, 3}, {"hunt tickets", &BossHuntTicketResource::value, 3},
        {"red beans", &RedBeanResource::value, 100},        {"normal chest keys", &NormalRelicChestKeyResource::value, 0},
        {"special chest keys", &SpecialRelicChestKeyResource::value, 0}, {"stamina", &StaminaHelper::stamina, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.name;
    // The default of 10 raid tickets is also their limit, so a new player starts with full stocks
    // and no refill running.
    EXPECT_TRUE(RaidTicketResource::isFull());
    EXPECT_TRUE(DarkMazeTicketResource::instance().isFullTimedValue());
    EXPECT_EQ(FreeAdTicketResource::ticketPacks().at(1), IntPair(10, 500));
    EXPECT_EQ(FreeAdTicketResource::ticketPacks().size(), 3u);
}

TEST_F(ResourceHelperTest, UpdateWritesThroughAndSavesWhenAsked) {
    // The last argument asks for a redraw. Without it the value still reaches PlayerPrefs, but no
    // counter is told.
    GoldResource::update(50, false, false);
    EXPECT_EQ(GoldResource::value(), 50);
    EXPECT_EQ(PlayerPrefs::getInt("ResourceHelper_Gold"), 50);
    EXPECT_TRUE(refreshed.empty());
    GoldResource::update(-80, true, true);
    EXPECT_EQ(GoldResource::value(), -30) << "update does not clamp; callers check first";
    EXPECT_EQ(refreshed, std::vector<CounterWidget>{CounterWidget::UiResourceCoin});
    // One below the largest int, so adding 10 would overflow without the limit.
    GoldResource::setValue(INT_MAX - 1, false);
    GoldResource::update(10, false, false);
    EXPECT_EQ(GoldResource::value(), INT_MAX) << "sums saturate instead of wrapping";

    refreshed.clear();
    // The key is removed first, so that any write by the next call would be seen.
    PlayerPrefs::deleteKey("ResourceHelper_Gold");
    GoldResource::update(0, true, true);
    EXPECT_FALSE(PlayerPrefs::hasKey("ResourceHelper_Gold")) << "an amount of 0 writes nothing";
    EXPECT_EQ(refreshed.size(), 1u) << "but still redraws";
}

TEST_F(ResourceHelperTest, TryToConsume) {
    DiamondResource::setValue(40, false);
    // Spending the exact balance is allowed and leaves 0.
    EXPECT_TRUE(DiamondResource::tryToConsume(40));
    EXPECT_EQ(DiamondResource::value(), 0);
    EXPECT_EQ(refreshed, std::vector<CounterWidget>{CounterWidget::UiResourceDiamond});
    EXPECT_FALSE(DiamondResource::tryToConsume(1));
    // The successful purchase shows no toast; just the refused one does.
    ASSERT_EQ(Toast::recent().size(), 1u);
    EXPECT_EQ(Toast::recent().back().text, "Not enough Diamond");
    EXPECT_EQ(Toast::recent().back().seconds, 1.5f);
    // A price of 0 succeeds even with nothing in stock.
    EXPECT_TRUE(DiamondResource::tryToConsume(0));
    EXPECT_FALSE(DiamondResource::tryToConsume(-100)) << "a negative price is not a grant";
    EXPECT_EQ(DiamondResource::value(), 0);
    NormalRelicChestKeyResource::setValue(2, false);
    refreshed.clear();
    EXPECT_TRUE(NormalRelicChestKeyResource::tryToConsume(1));
    EXPECT_TRUE(refreshed.empty()) << "relic chest keys have no counter";
}

TEST_F(ResourceHelperTest, DungeonTicketsRestartTheirRefillWhenSpentFromFull) {
    struct Case {
        int start;
        int amount;
        bool restarts;
    };
    // The refill clock restarts when tickets are spent from a stock at or above the limit of 3.
    // That includes 5 going to 4, while 2 going to 1 leaves a running clock alone. Gains and an
    // amount of 0 never restart it.
    const Case cases[] = {{3, -1, true}, {2, -1, false}, {5, -1, true}, {3, 2, false}, {3, 0, false}};
    for (const Case& c : cases) {
        // A key left by the previous case would hide whether this one wrote it.
        PlayerPrefs::deleteKey("TimedRewardPeriod_ChallengeGorgeDungeonTicket");
        ChallengeGorgeTicketResource::setValue(c.start, true);
        ChallengeGorgeTicketResource::update(c.amount, true, false);
        EXPECT_EQ(ChallengeGorgeTicketResource::value(), c.start + c.amount);
        EXPECT_EQ(PlayerPrefs::hasKey("TimedRewardPeriod_ChallengeGorgeDungeonTicket"), c.restarts) << c.start << " " << c.amount;
    }
    auto& maze = DarkMazeTicketResource::instance();
    EXPECT_EQ(maze.timedId(), TimedRewardId::DarkMazeDungeonTicket);
    EXPECT_EQ(maze.recoveryAmountPerStep(), 3);
    EXPECT_EQ(maze.getTimedValueLimit(), 3);
}

TEST_F(ResourceHelperTest, RaidTicketsAnnounceEveryWrite) {
    datatest::EventCounter<RaidTicketUpdatedEvent> events;
    RaidTicketResource::update(-1, true, false);
    EXPECT_EQ(events.count, 1);
    EXPECT_TRUE(PlayerPrefs::hasKey("TimedRewardPeriod_RaidTicket")) << "spent from 10: the refill clock restarts";
    // Removed so that the next check can tell a new write from the old one. Going from 9 to 8 does
    // not start from full and leaves the clock alone.
    PlayerPrefs::deleteKey("TimedRewardPeriod_RaidTicket");
    RaidTicketResource::update(-1, true, false);
    EXPECT_FALSE(PlayerPrefs::hasKey("TimedRewardPeriod_RaidTicket"));
    EXPECT_EQ(events.count, 2);
    RaidTicketResource::setValue(12, false);
    // setValue() announces itself just as update() does; an update by 0, below, changes nothing
    // and stays silent.
    EXPECT_EQ(events.count, 3);
    RaidTicketResource::update(0, true, false);
    EXPECT_EQ(events.count, 3);
}

TEST_F(ResourceHelperTest, UnregisteredResourcesStayZeroAndAreNeverWritten) {
    // Puts a value in the store behind the resource's back. It must be neither read nor
    // overwritten, because the resource has no key.
    PlayerPrefs::setInt("ResourceHelper_Crystal", 55);
    EXPECT_EQ(CrystalResource::value(), 0);
    CrystalResource::update(5, true, false);
    NextLevelResource::setValue(3, true);
    EXPECT_EQ(CrystalResource::value(), 0);
    EXPECT_EQ(UndoResource::value(), 0);
    EXPECT_EQ(CrystalResource::instance().mPrefKey(), nullptr);
    EXPECT_EQ(PlayerPrefs::getInt("ResourceHelper_Crystal"), 55);
    EXPECT_FALSE(PlayerPrefs::hasKey("ResourceHelper_NextLevel"));
    // One error for the crystal update and one for the next-level write. The reads, including the
    // one of UndoResource, report nothing.
    EXPECT_EQ(errors.size(), 2u) << "a change without a key is refused and reported";
}

TEST_F(ResourceHelperTest, InitLoadsTheStoredCount) {
    PlayerPrefs::setInt("ResourceHelper_RedBean", 7);
    PlayerPrefs::setInt("ResourceHelper_BossHuntTicket", -2);
    // The stored numbers were changed directly, so init() has to run again before the resources
    // show them.
    RedBeanResource::instance().init();
    BossHuntTicketResource::instance().init();
    EXPECT_EQ(RedBeanResource::value(), 7);
    EXPECT_EQ(BossHuntTicketResource::value(), -2) << "a count the game itself can write is kept";
}

}  // namespace
