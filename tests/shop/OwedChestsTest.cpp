// Chests a grant gave and no window has opened yet: owed in the store with the grant, settled by their
// opening, and opened by the lobby's next start, across kills.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/rewards/MetaOpenOwedChests.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/PopupQueueMeta.h"
#include "tests/data/DataFixture.h"
#include "tests/shop/ShopWindowsFixture.h"

namespace game::testing {
namespace {

using Items = std::vector<PackageItem>;

// A world on a store file in the data folder, as the program has; a kill is a new world over what the
// file holds at that moment.
class OwedChests : public ShopCanvasFixture {
protected:
    // Opens the store on its file before the first launch, so that what a test grants reaches disk
    // and a later kill has something to read back. The path is built once here and stays the same
    // through each kill of the test.
    OwedChests() : file_((std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.db").string()) {
        engine::PlayerPrefs::open(file_);
        launch();
    }
    // PlayerPrefs is shared by the whole process. Going back to memory keeps later tests from
    // writing into this file.
    ~OwedChests() override { engine::PlayerPrefs::openInMemory(); }

    // One launch: the data modules, the global canvas, the store with its granting, and with lobby the
    // lobby's popup queue and its owed chests.
    void launch(bool lobby = false) {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        datatest::startModules();
        HeroHelper::instance().lateInit();
        RelicHelper::instance().lateInit();
        startShopWindows();
        // Without the lobby nothing opens owed chests by itself, so a test can look at what a kill
        // left in the store before any window settles it.
        if (!lobby) return;
        engine::GameObject::create("LobbyQueue")->addComponent<PopupQueueMeta>();
        engine::GameObject::create("MetaOpenOwedChests")->addComponent<MetaOpenOwedChests>();
    }
    // The old world goes first, then the store is opened again on the same path, so the next reads
    // show what the file holds. Nothing is launched here: a test that only needs the counts reads
    // them straight after this.
    void kill() {
        restart();
        engine::PlayerPrefs::open(file_);
    }
    void relaunch(bool lobby) {
        kill();
        launch(lobby);
    }
    // Finds a window that is really showing. An object that is destroyed or inactive may still be
    // found by its name, so both are ruled out, and null means no such window is up.
    static engine::GameObject* live(const std::string& name) {
        engine::GameObject* go = engine::GameObject::find(name);
        return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
    }
    // Lets every chest window and reward list run to its end, closing the lists.
    void openEverything() {
        // Eight rounds of three seconds give 24 seconds in all, and a round closes at most one
        // list. Chest windows are not closed here, they have to end by themselves within that
        // time. A test that puts more windows in a row may need more rounds.
        for (int i = 0; i < 8; ++i) {
            stepSeconds(3);
            if (engine::GameObject* go = live("PopupListPackageReward")) go->getComponent<Popup>()->Close();
        }
    }
    // Adds up the reserved cards of every hero. Tests compare the sum before and after to see that
    // a special chest gave its contents, whichever heroes the cards were for.
    static int heroCards() {
        int total = 0;
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero) total += HeroHelper::heroReservedCards().getReservedCards(hero.id);
        return total;
    }
    // This achievement counts openings, not chests: three special chests opened together raise it
    // by 1, while two kinds opened one after the other raise it by 2.
    static float chestsOpened() { return AchievementHelper::getCurrentValue(AchievementType::OpenChest); }

    std::string file_;
};

// Runs each script on emptied counts and reads the result only after a kill, so the expected list
// has to come through the store and not from memory.
TEST_F(OwedChests, OweAndSettleByKind) {
    struct Case {
        const char* name;
        std::function<void()> script;
        Items owed;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, {}},
        {"one grant", [] { OwedChestHelper::owe(RewardType::SpecialChest, 3); }, {{RewardType::SpecialChest, 3, 0}}},
        {"grants add up, kinds apart",
         [] {
             // The relic chest is owed first but expected second: the list goes by kind, not by
             // the order of the grants. The two grants of normal chests add up, 2 + 5 = 7.
             OwedChestHelper::owe(RewardType::NormalRelicChest, 1);
             OwedChestHelper::owe(RewardType::NormalChest, 2);
             OwedChestHelper::owe(RewardType::NormalChest, 5);
         },
         {{RewardType::NormalChest, 7, 0}, {RewardType::NormalRelicChest, 1, 0}}},
        {"part settled",
         [] {
             OwedChestHelper::owe(RewardType::NormalChest, 5);
             OwedChestHelper::settle(RewardType::NormalChest, 2);
         },
         {{RewardType::NormalChest, 3, 0}}},
        {"settled past what was owed",
         [] {
             // Settling 4 when 1 is owed ends at none, not at -3, and settling a kind that was
             // never owed changes nothing.
             OwedChestHelper::owe(RewardType::SpecialRelicChest, 1);
             OwedChestHelper::settle(RewardType::SpecialRelicChest, 4);
             OwedChestHelper::settle(RewardType::NormalChest, 1);
         },
         {}},
        {"not chests, or no amount",
         [] {
             // Gold is not a chest kind, and an amount of 0 or -3 is no grant, so none of the
             // three calls may leave a count.
             OwedChestHelper::owe(RewardType::Gold, 5);
             OwedChestHelper::owe(RewardType::NormalChest, 0);
             OwedChestHelper::owe(RewardType::NormalChest, -3);
         },
         {}},
        {"past the bar", [] { OwedChestHelper::owe(RewardType::NormalChest, 2'000'000'000); },
         {{RewardType::NormalChest, OwedChestHelper::kMaxOwed, 0}}},
        {"past the bar twice",
         [] {
             // The second grant meets a count already at the bar and must leave it there instead
             // of doubling it.
             OwedChestHelper::owe(RewardType::NormalChest, OwedChestHelper::kMaxOwed);
             OwedChestHelper::owe(RewardType::NormalChest, OwedChestHelper::kMaxOwed);
         },
         {{RewardType::NormalChest, OwedChestHelper::kMaxOwed, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file outlives each kill, so counts of the last case would add to this one. No count
        // goes above kMaxOwed, so settling that many empties a kind whatever it held.
        for (RewardType chest : OwedChestHelper::chestTypes()) OwedChestHelper::settle(chest, OwedChestHelper::kMaxOwed);
        c.script();
        kill();
        EXPECT_EQ(OwedChestHelper::listOwedChest(), c.owed);
        EXPECT_EQ(OwedChestHelper::hasOwedChest(), !c.owed.empty());
    }
    // Empties the counts of the last case, so that the key check below also covers a kind that was
    // owed a moment ago: a count that falls to none removes its key instead of storing 0.
    for (RewardType chest : OwedChestHelper::chestTypes()) OwedChestHelper::settle(chest, OwedChestHelper::kMaxOwed);
    for (RewardType chest : OwedChestHelper::chestTypes())
        EXPECT_FALSE(engine::PlayerPrefs::hasKey("OwedChest_" + enumName(chest))) << "nothing owed leaves no key";
}

TEST_F(OwedChests, DamagedCountsReadAsNoneOrTheBar) {
    // Drops whatever startup reported, so the three errors expected below are those of the damaged
    // counts.
    errors.clear();
    // Three sorts of damage, written past the helper: a count below zero, one above the bar, and
    // text where a number belongs.
    engine::PlayerPrefs::setInt("OwedChest_NormalChest", -4);
    engine::PlayerPrefs::setInt("OwedChest_SpecialChest", 99'999);
    engine::PlayerPrefs::setString("OwedChest_NormalRelicChest", "three");
    engine::PlayerPrefs::save();
    // The negative count and the text read as none and drop out of the list. Only the count that
    // is too high still owes something, cut down to the bar.
    EXPECT_EQ(OwedChestHelper::listOwedChest(), (Items{{RewardType::SpecialChest, OwedChestHelper::kMaxOwed, 0}}));
    EXPECT_EQ(errors.size(), 3u) << "each damaged count is named";
    // The grant starts from 0 and not from the stored -4, so the result is 2 and not -2.
    OwedChestHelper::owe(RewardType::NormalChest, 2);
    EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::NormalChest), 2) << "a damaged count starts again from none";
}

// The purchase of a package with chests, killed at each moment of its showing: the diamonds and the
// chests' opening are each on disk once, and what is still owed opens at the next lobby start.
TEST_F(OwedChests, AKillBetweenTheGrantAndTheChestWindowLeavesTheChestsOwed) {
    struct Case {
        const char* name;
        double killAfterSeconds;  // from the purchase
        bool opened;              // the chest window had given its contents
    };
    const std::vector<Case> cases = {
        {"killed as the list opens", 0.0, false},
        {"killed while the chest opens", 1.5, false},
        {"killed after the chest gave its contents", 4.0, true},
    };
    // Read from the package's own data, so a new amount needs no change here. The diamonds have to
    // stay the first entry of the package.
    const int diamonds = ProductPackageHelper::getPackageAsset(PackageType::StartnerPackPremium)->listPackage.at(0).amount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world of the last case must be gone before its store is wiped, and the wipe is saved
        // so that the launch below starts as a new player.
        kill();
        engine::PlayerPrefs::deleteAll();
        engine::PlayerPrefs::save();
        // The native SDK keeps its state in a file of its own, which deleteAll does not reach.
        // Left in place, it could carry the last case's order into this one.
        std::filesystem::remove(std::filesystem::path(engine::Application::persistentDataPath()) /
                                engine::native::HalvexNativeSdk::kStateFile);
        launch();
        const int cards = heroCards();
        const int start = DiamondResource::value();
        IapHelper::buyProduct(PackageType::StartnerPackPremium);
        // Long enough for the order to be granted and consumed, and short enough that no chest has
        // opened: all three are still owed.
        step(4);
        ASSERT_EQ(native().consumedOrders().size(), 1u);
        EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::SpecialChest), 3) << "owed with the grant";
        stepSeconds(c.killAfterSeconds);

        // No lobby yet, since its start would open the owed chests and hide what the kill left
        // behind.
        relaunch(false);
        EXPECT_EQ(DiamondResource::value(), start + diamonds);
        EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::SpecialChest), c.opened ? 0 : 3);
        EXPECT_EQ(chestsOpened(), c.opened ? 1.f : 0.f);
        // Contents and settling have to reach the disk together. Killed at 1.5 seconds, 3 chests
        // are owed and no card has come; killed at 4 seconds, none is owed and the cards are
        // there.
        EXPECT_EQ(heroCards() > cards, c.opened) << "the contents went with the settling";
        const int cardsBeforeLobby = heroCards();

        relaunch(true);
        openEverything();
        EXPECT_FALSE(OwedChestHelper::hasOwedChest());
        EXPECT_EQ(chestsOpened(), 1.f) << "opened once in all";
        // The reverse of the check before the lobby: cards come now only if the kill came before
        // the contents, so no case gives them twice.
        EXPECT_EQ(heroCards() > cardsBeforeLobby, !c.opened);

        // A further start has to find the counts settled, or the same chests would open at each
        // visit to the lobby.
        relaunch(true);
        openEverything();
        EXPECT_EQ(chestsOpened(), 1.f) << "nothing owed, nothing opened";
        EXPECT_EQ(DiamondResource::value(), start + diamonds) << "the order was granted once";
    }
}

TEST_F(OwedChests, TheLobbyOpensEveryOwedKindOneAfterAnother) {
    OwedChestHelper::owe(RewardType::NormalChest, 2);
    OwedChestHelper::owe(RewardType::SpecialRelicChest, 1);
    relaunch(true);
    // The component waits kDelaySeconds after the lobby's start. The extra tenth puts the check
    // just past that moment, with the first chest still opening.
    stepSeconds(MetaOpenOwedChests::kDelaySeconds + 0.1);
    engine::GameObject* go = live("PopupOpenChest");
    ASSERT_NE(go, nullptr);
    const auto* chest = go->getComponent<PopupOpenChest>();
    // One window takes the first owed kind with its whole count and carries the other kinds along,
    // to be opened after it.
    EXPECT_EQ(chest->packageType, PackageType::NormalChest);
    EXPECT_EQ(chest->count, 2);
    EXPECT_EQ(chest->listAdditionalItem, (Items{{RewardType::SpecialRelicChest, 1, 0}}));
    // Just past the burst the normal chests have given their contents and are settled. The relic
    // chest is only handed over, and a kill at this moment must not lose it.
    stepSeconds(PopupOpenChest::kOpeningSeconds + PopupOpenChest::kBurstSeconds + 0.1);
    EXPECT_EQ(OwedChestHelper::listOwedChest(), (Items{{RewardType::SpecialRelicChest, 1, 0}})) << "the handed-over chest is still owed";
    openEverything();
    EXPECT_FALSE(OwedChestHelper::hasOwedChest());
    EXPECT_EQ(chestsOpened(), 2.f);
}

// Four normal chests owed from an earlier grant stay owed whatever else opens a chest meanwhile.
TEST_F(OwedChests, WhatOpensAChestSettlesOnlyItsOwnChests) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"a granted list", [] { PopupListPackageReward::show({{RewardType::Gold, 5, 0}, {RewardType::NormalChest, 1, 0}}, "", true); }},
        {"a list its caller granted",
         [] {
             const Items list = {{RewardType::NormalChest, 2, 0}};
             // The caller grants here, so show gets false as its last argument. With true the list
             // would grant the same chests again.
             ProductPackageHelper::saveReward(list);
             PopupListPackageReward::show(list, "", false);
         }},
        {"a chest window opened by itself", [] { PopupOpenChest::show(PackageType::NormalChest, 1); }},
        {"a list closed before its chest", [] { PopupListPackageReward::show({{RewardType::NormalChest, 1, 0}}, "", true)->Close(); }},
        {"two kinds, one handed over",
         [] { PopupListPackageReward::show({{RewardType::SpecialChest, 1, 0}, {RewardType::NormalChest, 3, 0}}, "", true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (RewardType chest : OwedChestHelper::chestTypes()) OwedChestHelper::settle(chest, OwedChestHelper::kMaxOwed);
        OwedChestHelper::owe(RewardType::NormalChest, 4);
        // The achievement runs on through all cases, so each compares with its own starting value.
        const float opened = chestsOpened();
        c.open();
        openEverything();
        EXPECT_GT(chestsOpened(), opened) << "a chest was opened";
        // A granted list adds its chests to the four and takes off only those. With three normal
        // chests in the list the count goes from 4 to 7 and back to 4.
        EXPECT_EQ(OwedChestHelper::listOwedChest(), (Items{{RewardType::NormalChest, 4, 0}}));
    }
}

TEST_F(OwedChests, TheLobbyLeavesAChestBeingOpenedToItsWindow) {
    relaunch(true);
    // The chest is granted and so owed, but its window comes only after the list. The check below
    // has to count it as opening already, or the lobby would open it a second time.
    PopupListPackageReward::show({{RewardType::Gold, 5, 0}, {RewardType::SpecialChest, 1, 0}}, "", true);
    EXPECT_TRUE(MetaOpenOwedChests::isChestOpening());
    EXPECT_EQ(MetaOpenOwedChests::openOwedChests(), nullptr);
    openEverything();
    EXPECT_FALSE(MetaOpenOwedChests::isChestOpening());
    EXPECT_EQ(chestsOpened(), 1.f);
    EXPECT_FALSE(OwedChestHelper::hasOwedChest());
}

// A chest bought from its shop row is owed from the purchase, in the commit of its step, until its window
// has opened it, killed or not.
TEST_F(OwedChests, AChestBoughtFromItsRowIsOwedUntilItsWindowOpensIt) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed before the window" : "left to open");
        // The row's interval has passed since the last chest.
        engine::Clock::advance(engine::TimeSpan::fromHours(25));
        relaunch(true);
        AdManager::instance()->setRewardedAdapter(std::make_shared<AnsweringAds>(true));
        engine::GameObject* canvas = scenekit::localCanvas("ChestsCanvas", 0);
        scenekit::buildShopChests(canvas->transform());
        step(2);
        // The count is kept in the store and the second round runs over the same file, so the
        // check at the end needs the value from before this purchase.
        const float opened = chestsOpened();
        engine::Transform* buy = live("ChestSpecialChest")->transform()->find("RowSpecialChestAd/ButtonBuy");
        ASSERT_NE(buy, nullptr);
        buy->gameObject()->getComponent<engine::Button>()->press();
        step(3);
        // Three steps after the press the chest is already owed, which is the state the killed
        // round takes into its relaunch.
        EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::SpecialChest), 1);
        // Left alone, the purchase's own window opens the chest. After the kill the lobby's start
        // does it, and both ways must end with exactly one more opening.
        if (killed) relaunch(true);
        openEverything();
        EXPECT_EQ(OwedChestHelper::getOwedCount(RewardType::SpecialChest), 0);
        EXPECT_EQ(chestsOpened(), opened + 1);
    }
}

}  // namespace
}  // namespace game::testing
