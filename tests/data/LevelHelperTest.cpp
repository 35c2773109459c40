/*
 * Checks how LevelHelper stores a level per id and what it does at the edges: no level yet,
 * default grants, the maximum and the top of int. Levels live in the key store and not in the
 * object, so two helpers initialised with the same key root see the same levels. The tests use
 * this to play a later start of the game. In each of them init comes first, since it supplies the
 * default ids, the maximum and the key.
 */
#include <gtest/gtest.h>

#include <climits>

#include "DataFixture.h"
#include "src/data/keys/LevelHelper.h"

namespace {

using game::LevelHelper;
using game::PrefKeyBuilder;
using game::PrefKeyRoot;

class LevelHelperTest : public datatest::DataTest {
protected:
    LevelHelper levels;
    void init(const std::vector<int>& defaults, int maxLevel = 5) { levels.init(defaults, maxLevel, {PrefKeyBuilder(PrefKeyRoot::DungeonClearedWave)}); }
};

TEST_F(LevelHelperTest, LevelsOwnershipAndUpgrades) {
    init({});
    // The second argument is returned only while no level is stored. Once setOwned has stored
    // level 1, the 3 is ignored.
    EXPECT_EQ(levels.getLevel(7, 3), 3);
    EXPECT_FALSE(levels.isOwned(7));
    levels.setOwned(7);
    EXPECT_EQ(levels.getLevel(7, 3), 1);
    EXPECT_TRUE(levels.isOwned(7));
    levels.upgrade(8);
    EXPECT_EQ(levels.getLevel(8, 0), 1);
    levels.setLevel(9, 5);
    EXPECT_TRUE(levels.isReachedMaxLevel(9));
    levels.upgrade(9);
    EXPECT_EQ(levels.getLevel(9, 0), 6) << "no cap: callers test isReachedMaxLevel";
    levels.setLevel(10, INT_MAX);
    levels.upgrade(10);
    EXPECT_EQ(levels.getLevel(10, 0), INT_MAX) << "never wraps to a negative level";
}

TEST_F(LevelHelperTest, MaxLevelAtTheTopOfInt32) {
    init({}, INT_MAX);
    // One below the maximum is not yet the maximum. A comparison that first added one to the level
    // would get this wrong.
    levels.setLevel(1, INT_MAX - 1);
    EXPECT_FALSE(levels.isReachedMaxLevel(1));
}

TEST_F(LevelHelperTest, DefaultIdsAreGrantedOnceAndNeverLowerALevel) {
    init({1, 2, 3});
    for (int id : {1, 2, 3}) EXPECT_EQ(levels.getLevel(id, 0), 1);

    // The first default already owned: nothing is granted, even to ids without a level.
    LevelHelper granted;
    // A key root of its own keeps the grants made above out of this case.
    granted.init({}, 5, {PrefKeyBuilder(PrefKeyRoot::HeroSkin)});
    granted.setLevel(1, 2);
    LevelHelper again;
    again.init({1, 2, 3}, 5, {PrefKeyBuilder(PrefKeyRoot::HeroSkin)});
    EXPECT_EQ(again.getLevel(1, 0), 2);
    EXPECT_FALSE(again.isOwned(2));

    // The first without a level but a later one earned: that level stays.
    LevelHelper earned;
    earned.init({}, 5, {PrefKeyBuilder(PrefKeyRoot::TowerHelper)});
    earned.setLevel(2, 5);
    LevelHelper mended;
    mended.init({1, 2, 3}, 5, {PrefKeyBuilder(PrefKeyRoot::TowerHelper)});
    EXPECT_EQ(mended.getLevel(1, 0), 1);
    EXPECT_EQ(mended.getLevel(2, 0), 5);
    EXPECT_EQ(mended.getLevel(3, 0), 1);
}

TEST_F(LevelHelperTest, HelpersWithOtherSuffixesNeverShareAKey) {
    init({});
    LevelHelper other;
    other.init({}, 5, {PrefKeyBuilder(PrefKeyRoot::DifficultyClearedWave)});
    levels.setLevel(1, 3);
    EXPECT_EQ(other.getLevel(1, 0), 0);
    EXPECT_NE(levels.keyOf(1), other.keyOf(1));
    // Ids that begin with the same digit must still give different keys.
    EXPECT_NE(levels.keyOf(11), levels.keyOf(1));
}

}  // namespace
