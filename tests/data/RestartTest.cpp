// Values written through the modules survive closing the store file and starting a new engine.
#include <gtest/gtest.h>

#include <memory>

#include "DataFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/stores/CurrentPick.h"
#include "src/data/stores/FormationHelper.h"
#include "src/data/stores/ReservedCard.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/PackageRewardPeriod.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"

namespace {

using engine::PlayerPrefs;
using namespace game;

// Empty tags: they hold no data and only give each store template a type argument.
struct HeroOwner {};
struct StageOwner {};
struct Asset {
    int id = 0;
};
// The index equals the id, so entry 0 is mere padding and is never handed out. Ids 1 to 8 give a
// pointer and all others give null. The table is static, so the pointers stay valid after the call
// returns.
const Asset* asset(int id) {
    static const Asset assets[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}};
    return id >= 1 && id <= 8 ? &assets[id] : nullptr;
}

// Everything the modules keep, as a later launch sees it.
struct Owners {
    // Declared before heroCards, which is given its address and changes it when cards arrive.
    LevelHelper heroLevels;
    ReservedCard<HeroOwner> heroCards;
    FormationHelper<HeroOwner, Asset> formation;
    CurrentPick<StageOwner> stage;
    Owners() {
        heroLevels.init({1, 2}, 10, {PrefKeyBuilder(PrefKeyRoot::HeroHelper)});
        heroCards.init(&heroLevels, {});
        formation.init(&asset, 6, 3, {PrefKeyBuilder(PrefKeyRoot::HeroHelper)});
        // The defaults may fill formations only once. The second launch runs this same
        // constructor, and the test expects formation 1 to come back with its third asset instead
        // of being reset to 1 and 2.
        const std::vector<int> defaults = {1, 2};
        formation.setupDefault(&defaults);
        stage.init(0, nullptr, {PrefKeyBuilder(PrefKeyRoot::StageHelper)});
    }
};

// Opens and closes the store itself, so that one test can go through several launches on the same
// file. The folder is declared first and therefore destroyed last, after the engine.
class RestartTest : public ::testing::Test {
protected:
    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine_;

    // The order matters: the modules read and write the store while starting, so the file must be
    // open by then. The path is the same each time, which is how a second launch finds what the
    // first one saved.
    void launch() {
        engine::Debug::setEnabled(false);
        PlayerPrefs::open((folder / "prefs.db").string());
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 120));
        // Owners' stores stand in for the hero and stage modules.
        datatest::startModules({&game::HeroHelper::instance(), &game::StageHelper::instance()});
    }
    // The engine goes first, while the store is still open, because components write from
    // onDisable and onDestroy as the world ends. Closing the store first would leave those writes
    // nowhere to go.
    void quit() {
        engine_.reset();
        PlayerPrefs::close();
    }
    // A failed ASSERT leaves the test before quit() runs, so an open store is closed here. The
    // fixed clock and the debug switch are shared by the whole process and would otherwise leak
    // into later tests.
    ~RestartTest() override {
        if (PlayerPrefs::isOpen()) PlayerPrefs::close();
        engine::Clock::useSystemClock();
        engine::Debug::setEnabled(true);
    }
};

TEST_F(RestartTest, AFreshFileGivesEveryDefaultAndWrittenStateComesBack) {
    engine::Clock::setNow(engine::DateTime(2026, 6, 1, 10));
    launch();
    EXPECT_EQ(RedBeanResource::value(), 100);
    EXPECT_EQ(RaidTicketResource::value(), 10);
    EXPECT_EQ(StaminaHelper::stamina(), 30);
    EXPECT_EQ(GameSettings::sessionCount(), 1);
    const int uuid = GameSettings::uuid();

    {
        Owners owners;
        // Hero 5 is not owned yet. One of the 3 cards goes into owning it, so after the restart 2
        // cards are left and isOwned(5) is true.
        owners.heroCards.updateReservedCard(5, 3);
        owners.heroLevels.upgrade(1);
        // This must come before the pick changes. Formation 1 is current and holds 1 and 2, so
        // asset 5 lands at index 2. Formation 3, picked next, is not touched by it.
        owners.formation.addToEmptySlot(asset(5));
        owners.formation.setFormationId(3);
        owners.stage.setId(12);
    }
    GoldResource::update(250, true, false);
    DiamondResource::update(40, false, false);  // written, saved by the next save
    ASSERT_TRUE(DarkMazeTicketResource::tryToConsume(1));
    ASSERT_TRUE(StaminaHelper::tryToConsume(5, false));
    // The number is how many rewards are taken: two of Gold1 leave 1 available, and one of
    // MythicHero1 leaves none.
    TimedRewardLimits::countToNextReward(TimedRewardId::Gold1, 2);
    TimedRewardLimits::countToNextReward(TimedRewardId::MythicHero1, 1);
    GameSettings::setMusicVolume(0.5f);
    GameSettings::setVibration(false);
    UserAccount::saveUsername("Rin");
    // Too large for 32 bits, so a store that cut the value to an int would fail the check after
    // the restart.
    UserAccount::addXp(5000000000LL);
    DateTimeHelper::saveDateTimeNow("LastVisit");
    PackageRewardPeriod::startPackageRewardPeriod("MythicSale", true);
    // Writes out everything still pending, such as the diamonds above. Closing the store does not
    // do this by itself.
    ASSERT_TRUE(PrefsArrayStore::Save());
    quit();

    // One hour later on the same day, so the daily counts are still in force, and the saved
    // "LastVisit" can be told apart from the current time.
    engine::Clock::setNow(engine::DateTime(2026, 6, 1, 11));
    launch();
    // Built only after launch(), because its stores read their saved values from the reopened
    // file.
    Owners owners;
    EXPECT_EQ(GoldResource::value(), 250);
    EXPECT_EQ(DiamondResource::value(), 40);
    EXPECT_EQ(DarkMazeTicketResource::value(), 2);
    EXPECT_EQ(StaminaHelper::stamina(), 25);
    EXPECT_EQ(RedBeanResource::value(), 100);
    EXPECT_EQ(owners.heroCards.getReservedCards(5), 2);
    EXPECT_TRUE(owners.heroLevels.isOwned(5));
    EXPECT_EQ(owners.heroLevels.getLevel(1, 0), 2);
    EXPECT_EQ(owners.formation.id(), 3);
    EXPECT_EQ(owners.formation.listCurrentAsset().size(), 2u) << "formation 3 kept its defaults";
    // Back to the formation that received asset 5. The size is asserted first because the next
    // line reads index 2.
    owners.formation.setFormationId(1);
    ASSERT_EQ(owners.formation.listCurrentAsset().size(), 3u);
    EXPECT_EQ(owners.formation.listCurrentAsset()[2]->id, 5);
    EXPECT_TRUE(owners.stage.isPickedUp(12));
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Gold1, false).availableCount, 1);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::MythicHero1, false).availableCount, 0);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::DarkMazeDungeonTicket, false).availableCount, 0);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::Stamina, false).availableCount, 2);
    EXPECT_EQ(TimedRewardLimits::getRewardSnapshot(TimedRewardId::ArtifactAd, false).availableCount, 1);
    EXPECT_EQ(GameSettings::music(), 0.5f);
    EXPECT_FALSE(GameSettings::isVibrationEnabled());
    EXPECT_EQ(GameSettings::uuid(), uuid);
    // Starting the modules counts a session, so the second launch reads 2 while the uuid stays the
    // one drawn first.
    EXPECT_EQ(GameSettings::sessionCount(), 2);
    EXPECT_EQ(UserAccount::mainUser()->userName, "Rin");
    EXPECT_EQ(UserAccount::mainUser()->experience, 5000000000LL);
    EXPECT_EQ(DateTimeHelper::getSavedDateTime("LastVisit", engine::DateTime()), engine::DateTime(2026, 6, 1, 10));
    EXPECT_EQ(PackageRewardPeriod::getDayRewardStatus(1, "MythicSale"), RewardStatus::Claimed);
    quit();
}

TEST_F(RestartTest, WritesNotSavedAreGoneButSavedOnesStay) {
    engine::Clock::setNow(engine::DateTime(2026, 6, 1, 10));
    launch();
    // The second argument decides whether the update is saved at once. Gold stands at 15 in
    // memory, but the file holds only the first 10, and that is what the next launch reads.
    GoldResource::update(10, true, false);
    GoldResource::update(5, false, false);
    quit();
    launch();
    EXPECT_EQ(GoldResource::value(), 10);
    quit();
}

// Writes from the hooks that run while the world ends, each saved through the one save path.
class TeardownWriter : public engine::Behaviour {
public:
    // The two hooks use different keys and values, so a missing write shows which hook failed to
    // reach the store.
    void onDisable() override { write("Teardown_onDisable", 2); }
    void onDestroy() override { write("Teardown_onDestroy", 3); }

private:
    // Saves after each write, since no later save is certain to follow during teardown and closing
    // drops what is pending.
    static void write(const std::string& key, int value) {
        PlayerPrefs::setInt(key, value);
        PrefsArrayStore::Save();
    }
};

TEST_F(RestartTest, WhatTheQuitTimeHooksWriteIsSaved) {
    engine::Clock::setNow(engine::DateTime(2026, 6, 1, 10));
    launch();
    engine::GameObject::create("OnlineTime")->addComponent<FreeAdTicketMeta>();
    engine::GameObject::create("Writer")->addComponent<TeardownWriter>();
    // 240 steps of 1/120 s make two seconds. The check below asks only for at least 1, which
    // leaves room for rounding and for the timing of the last save.
    for (int i = 0; i < 240; ++i) engine_->step(1.0 / 120);  // two seconds online
    // The quit event is sent while the objects still exist. Destroying the engine in quit() then
    // ends the world and runs the hooks.
    engine_->sendApplicationQuit();
    quit();

    launch();
    EXPECT_EQ(DateTimeHelper::getLastOnlineDate(), DateTimeHelper::getNowDateInt());
    EXPECT_GE(DateTimeHelper::getPrevOnlineTimeInDay(), 1);
    EXPECT_EQ(PlayerPrefs::getInt("Teardown_onDisable"), 2);
    EXPECT_EQ(PlayerPrefs::getInt("Teardown_onDestroy"), 3);
    quit();
}

}  // namespace
