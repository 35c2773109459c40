/*
 * Exercises the stores for a current choice, line-ups and spare cards against the preference
 * store, using a local hero list. The tests confirm saving by reading the stored keys or by
 * starting a second store on the same ones. A line-up keeps a row of ids for each formation plus
 * the number of the chosen one; edits are written at once, and switching loads the other row.
 * Spare cards rely on a level store for ownership, which is initialised before them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/stores/CurrentPick.h"
#include "src/data/stores/FormationHelper.h"
#include "src/data/stores/ReservedCard.h"

namespace {

using engine::PlayerPrefs;
using namespace game;

// Empty tags, used as template arguments so that each owner's store is a type of its own.
struct StageOwner {};
struct HeroOwner {};
struct RelicOwner {};
struct HeroAsset {
    int id = 0;
};

const HeroAsset* hero(int id) {
    // Built once and not changed afterwards, so the pointers handed out stay valid and can be
    // compared. Entry 0 is a filler that makes the index equal the id; ids below 1 or above 30
    // give null.
    static std::vector<HeroAsset> heroes = [] {
        std::vector<HeroAsset> list;
        for (int i = 0; i <= 30; ++i) list.push_back({i});
        return list;
    }();
    return id >= 1 && id <= 30 ? &heroes[static_cast<std::size_t>(id)] : nullptr;
}

std::vector<int> idsOf(const std::vector<const HeroAsset*>& slots) {
    std::vector<int> ids;
    for (const HeroAsset* a : slots) ids.push_back(a ? a->id : 0);
    return ids;
}

class StoresTest : public datatest::DataTest {
protected:
    // These stores stand in for the hero and stage modules: the modules stay unstarted.
    StoresTest() : DataTest(false) {
        datatest::startModules({&HeroHelper::instance(), &StageHelper::instance()});
        errors.clear();
    }
    using Formation = FormationHelper<HeroOwner, HeroAsset>;
    static void initHeroes(Formation& f) { f.init(&hero, 6, 3, {PrefKeyBuilder(PrefKeyRoot::HeroHelper)}); }
    static std::string slotsKey(int f) { return "Formation" + std::to_string(f) + "_CurrentPick_HeroHelperFormationHelper"; }
};

TEST_F(StoresTest, CurrentPickSavesOnlyChanges) {
    int calls = 0;
    CurrentPick<StageOwner> pick;
    pick.init(0, [&] { ++calls; }, {PrefKeyBuilder(PrefKeyRoot::StageHelper)});
    EXPECT_EQ(pick.currentId(), 0);
    EXPECT_FALSE(PlayerPrefs::hasKey("CurrentPick_StageHelper"));
    // Picking the id that is already current runs no callback and writes no key; 5 is a change and
    // does both.
    pick.setId(0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(PlayerPrefs::hasKey("CurrentPick_StageHelper"));
    pick.setId(5);
    EXPECT_EQ(calls, 1);
    CurrentPick<StageOwner> reloaded;
    reloaded.init(0, nullptr, {PrefKeyBuilder(PrefKeyRoot::StageHelper)});
    EXPECT_TRUE(reloaded.isPickedUp(5));
}

TEST_F(StoresTest, DefaultsFillEveryFormationOnce) {
    Formation f;
    initHeroes(f);
    std::vector<int> defaults;
    for (int id = 1; id <= 20; ++id) defaults.push_back(id);
    // A null list does not count as the one-time setup, so the call below still succeeds.
    EXPECT_FALSE(f.setupDefault(nullptr));
    EXPECT_TRUE(f.setupDefault(&defaults));
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(PrefsArrayStore::GetIntArray(slotsKey(id)), (std::vector<int>{1, 2, 3, 4, 5, 6})) << id;
    EXPECT_EQ(idsOf(f.listCurrentAsset()), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "a line-up never holds more than its slots";

    // Empties slot index 2, which held id 3, without shifting the rest. The gap survives in the
    // second store because the defaults are not applied again.
    f.remove(2);
    Formation again;
    initHeroes(again);
    EXPECT_FALSE(again.setupDefault(&defaults)) << "done before";
    EXPECT_EQ(idsOf(again.listCurrentAsset()), (std::vector<int>{1, 2, 0, 4, 5, 6}));
}

TEST_F(StoresTest, SlotEdits) {
    Formation f;
    initHeroes(f);
    PrefsArrayStore::SetIntArray(slotsKey(1), {7, 0, 9});
    f.loadCurrentFormation();
    EXPECT_EQ(f.addToEmptySlot(hero(11)), 1) << "the empty middle slot first";
    EXPECT_EQ(f.addToEmptySlot(hero(12)), 3);
    EXPECT_EQ(f.addToEmptySlot(hero(9)), 2) << "an asset already placed stays where it is";
    EXPECT_EQ(f.addToEmptySlot(hero(13)), 4);
    EXPECT_EQ(f.addToEmptySlot(hero(14)), 5);
    EXPECT_EQ(f.addToEmptySlot(hero(15)), -1);
    EXPECT_EQ(PrefsArrayStore::GetIntArray(slotsKey(1)), (std::vector<int>{7, 11, 9, 12, 13, 14}));

    // Hero 12 already sits in slot 3, so it trades places with hero 7 from slot 0; a plain
    // overwrite would leave it in the line-up twice.
    f.replace(0, hero(12));
    EXPECT_EQ(idsOf(f.listCurrentAsset()), (std::vector<int>{12, 11, 9, 7, 13, 14})) << "swapped with its slot";
    // Hero 20 takes slot 1 and hero 9 leaves slot 2 empty. The other three calls change nothing:
    // hero 29 is not placed, and slots 17 and 40 do not exist.
    f.replace(hero(11), hero(20));
    f.remove(hero(9));
    f.remove(hero(29));
    f.remove(17);
    f.replace(40, hero(1));
    EXPECT_EQ(PrefsArrayStore::GetIntArray(slotsKey(1)), (std::vector<int>{12, 20, 0, 7, 13, 14}));
    EXPECT_TRUE(f.isPickedUp(hero(20)));
    EXPECT_FALSE(f.isPickedUp(hero(11)));

    // Eight stored ids exceed the six slots. No hero has id -3, so its slot loads as null, which
    // idsOf shows as 0.
    PrefsArrayStore::SetIntArray(slotsKey(1), {1, 2, 3, 4, 5, 6, 7, -3});
    f.loadCurrentFormation();
    EXPECT_EQ(idsOf(f.listCurrentAsset()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0})) << "a longer stored row is loaded whole";
}

TEST_F(StoresTest, SwitchingFormations) {
    Formation f;
    initHeroes(f);
    PrefsArrayStore::SetIntArray(slotsKey(2), {3, 4});
    f.addToEmptySlot(hero(1));
    f.setFormationId(2);
    EXPECT_EQ(f.id(), 2);
    EXPECT_EQ(idsOf(f.listCurrentAsset()), (std::vector<int>{3, 4}));
    f.setFormationId(1);
    EXPECT_EQ(idsOf(f.listCurrentAsset()), (std::vector<int>{1}));
    EXPECT_EQ(PlayerPrefs::getInt("CurrentPick_HeroHelperFormationHelper"), 1);
}

TEST_F(StoresTest, AnUnreadableFormationIsKeptAsideBeforeItIsReplaced) {
    PlayerPrefs::setString(slotsKey(1), "corrupt%%");
    Formation f;
    initHeroes(f);
    EXPECT_TRUE(f.listCurrentAsset().empty());
    EXPECT_FALSE(errors.empty());
    f.addToEmptySlot(hero(2));
    EXPECT_EQ(PlayerPrefs::getString(slotsKey(1) + "_Unreadable"), "corrupt%%");
    f.loadCurrentFormation();
    EXPECT_EQ(idsOf(f.listCurrentAsset()), (std::vector<int>{2}));
}

TEST_F(StoresTest, ReservedCardsUnlockWithTheFirstCard) {
    LevelHelper owned;
    owned.init({}, 10, {PrefKeyBuilder(PrefKeyRoot::HeroHelper)});
    ReservedCard<HeroOwner> cards;
    cards.init(&owned, {});
    struct Case {
        int id;
        int amount;
        bool ownedAfter;
        int spare;
    };
    // The first card of an unowned id is spent on the unlock: 3 cards leave 2 spare, while 0 or -2
    // still unlock with 0 spare. The order of rows matters, since id 2 is owned after the second
    // one and later changes count in full: 2 - 1 = 1, then 1 + 3 = 4.
    const Case cases[] = {{1, 1, true, 0}, {2, 3, true, 2}, {3, 0, true, 0}, {4, -2, true, 0}, {2, -1, true, 1}, {2, 3, true, 4}};
    for (const Case& c : cases) {
        cards.updateReservedCard(c.id, c.amount);
        EXPECT_EQ(owned.isOwned(c.id), c.ownedAfter) << c.id;
        EXPECT_EQ(cards.getReservedCards(c.id), c.spare) << c.id << " " << c.amount;
    }
    ReservedCard<RelicOwner> relics;
    relics.init(&owned, {PrefKeyBuilder(PrefKeyRoot::RelicHelper)});
    EXPECT_EQ(relics.getReservedCards(2), 0) << "hero and relic cards never share a key";

    ReservedCard<RelicOwner> uninitialised;
    // Without init there is no level store to ask, so the call ends in one error line.
    uninitialised.updateReservedCard(1, 3);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
