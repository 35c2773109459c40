/*
 * Checks the pass's level curve and its stored xp. The curve is a pure function from xp to a level
 * with a fraction, so it runs without an engine. The store tests need the engine fixture, and init
 * has to run before xp is added or the cached level is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineFixture.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/pass/BattlePassHelper.h"

namespace {

using game::BattlePassHelper;

TEST(BattlePassCurve, XpAndLevels) {
    struct Case {
        long long xp;
        float level;
        int rounded;
    };
    // Thresholds: level 2 at 25 xp, 3 at 57 (25 x 2^1.2 truncated), 4 at 93.
    EXPECT_EQ(BattlePassHelper::getXpOfLevel(1), 0);
    EXPECT_EQ(BattlePassHelper::getXpOfLevel(2), 25);
    EXPECT_EQ(BattlePassHelper::getXpOfLevel(3), 57);
    EXPECT_EQ(BattlePassHelper::getXpOfLevel(4), 93);
    // The fraction is the share of the way to the next threshold: 41 xp is 16 of the 32 between 25
    // and 57, so 2.5. Rounding goes down, so 1.96 is still level 1.
    for (const Case c : {Case{0, 1.0f, 1}, Case{24, 1.96f, 1}, Case{25, 2.0f, 2}, Case{41, 2.5f, 2}, Case{57, 3.0f, 3},
                         Case{75, 3.5f, 3}}) {
        EXPECT_NEAR(BattlePassHelper::xpToLevel(c.xp), c.level, 1e-5f) << c.xp;
        EXPECT_EQ(BattlePassHelper::xpToLevelRounded(c.xp), c.rounded) << c.xp;
    }
}

class BattlePassStore : public engine::testing::EngineFixture {};

TEST_F(BattlePassStore, XpIsKeptAndTheCachedLevelFollowsIt) {
    BattlePassHelper::init();
    EXPECT_EQ(BattlePassHelper::getXp(), 0);
    EXPECT_EQ(BattlePassHelper::levelRounded(), 1);

    BattlePassHelper::addXp(30);
    BattlePassHelper::addXp(11);
    EXPECT_EQ(BattlePassHelper::getXp(), 41);
    EXPECT_EQ(BattlePassHelper::levelRounded(), 2);
    // 30 + 11 = 41 xp, halfway from 25 to 57.
    EXPECT_NEAR(BattlePassHelper::getPercentToLevelUp(), 0.5f, 1e-5f);

    // Start-up reads the level from the stored xp.
    game::PrefsArrayStore::SetLong(std::string(BattlePassHelper::kXpKey), 60);
    BattlePassHelper::init();
    // 60 xp lies between 57 and 93.
    EXPECT_EQ(BattlePassHelper::levelRounded(), 3);
}

}  // namespace
