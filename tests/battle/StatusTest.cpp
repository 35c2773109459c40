/*
 * Checks how hero and enemy stats are worked out from an asset's base values, the star or level,
 * and the player's buffs, which are filed under text keys. Heroes add flat buffs before
 * multiplying, while enemies add them last and without level growth. Heroes compute on updateStat,
 * and enemies read their asset and player through the status object.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "src/battle/units/EnemyStatus.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"

namespace {

using game::BuffValue;
using game::EnemyAsset;
using game::EnemyStatus;
using game::EntityType;
using game::HeroAsset;
using game::Player;
using game::RHero;
using game::StatType;

// Element and profession are fixed to Fire and Ronin, so buffs filed with those endings reach this
// hero and others do not.
HeroAsset heroWith(std::initializer_list<std::pair<const StatType, BuffValue>> stats) {
    HeroAsset a;
    a.elemental = game::Elemental::Fire;
    a.profession = game::Profession::Ronin;
    a.mapBaseStat = stats;
    return a;
}

TEST(HeroStatusTest, StatTable) {
    struct Case {
        const char* name;
        BuffValue base;
        BuffValue buff;  // filed as HeroAtk
        int star;
        float atkDmg;
    };
    // Each star above the first adds 15% of the base, so star 5 gives 1.6 times and star 0 gives
    // 0.85. Flat parts join the base before the percent: (100 + 20) * 1.5 = 180. A flat buff alone
    // grows with the star too: 10 * 1.15 = 11.5.
    const Case cases[] = {
        {"star 1, no buff", {100, 0}, {0, 0}, 1, 100},
        {"star 3", {100, 0}, {0, 0}, 3, 130},
        {"star 5", {100, 0}, {0, 0}, 5, 160},
        {"star 0 is not clamped", {100, 0}, {0, 0}, 0, 85},
        {"percents add before multiplying", {100, 0}, {20, 0.5f}, 1, 180},
        {"flat buff without a base", {0, 0}, {10, 0}, 2, 11.5f},
    };
    for (const Case& c : cases) {
        HeroAsset asset = heroWith({{StatType::Atk, c.base}});
        Player player;
        // One key holds a flat and a percent part, and the last argument picks which of them is
        // changed.
        player.playerBuff().update("HeroAtk", c.buff.value, false);
        player.playerBuff().update("HeroAtk", c.buff.percent, true);
        RHero hero(&asset, &player, c.star);
        hero.updateStat();
        EXPECT_FLOAT_EQ(hero.battleStat()->atkDmg(), c.atkDmg) << c.name;
    }
}

TEST(HeroStatusTest, GrowthOnlyOnAtkDefHpAndPercentOnlyStats) {
    // Star 3 multiplies Def to 13 and Hp to 1000 * 1.1 * 1.3 = 1430, but leaves attack speed and
    // crit rate alone. Life steal and cooldown use only their percent parts, so the values 50 and
    // 3 have no effect.
    HeroAsset asset = heroWith({{StatType::Def, {10, 0}},
                                {StatType::Hp, {1000, 0.1f}},
                                {StatType::AtkSpeed, {1, 0}},
                                {StatType::CritRate, {0.25f, 0}},
                                {StatType::LifeSteal, {50, 0.1f}},
                                {StatType::CooldownSkill, {3, -0.2f}}});
    Player player;
    // Element and profession buffs reach a hero of that element and profession only.
    player.playerBuff().update("HeroAtkSpeedFire", 0.5f, true);
    player.playerBuff().update("HeroAtkSpeedWater", 5, true);
    player.playerBuff().update("HeroLifeStealRonin", 0.05f, true);
    RHero hero(&asset, &player, 3);
    hero.updateStat();
    const game::HeroStatus& s = *hero.battleStat();
    // Attack speed is 1 * 1.5, without the Water buff, which would have made it far larger. Life
    // steal is 0.1 + 0.05. Stats that the asset does not list read as 0.
    EXPECT_FLOAT_EQ(s.def(), 13);
    EXPECT_FLOAT_EQ(s.maxHp(), 1000 * 1.1f * 1.3f);
    EXPECT_FLOAT_EQ(s.atkSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(s.critRate(), 0.25f);
    EXPECT_FLOAT_EQ(s.lifeSteal(), 0.15f);
    EXPECT_FLOAT_EQ(s.skilCDPercent(), -0.2f);
    EXPECT_EQ(s.atkDmg(), 0);
    EXPECT_EQ(s.movSpeed(), 0);
}

TEST(HeroStatusTest, UpdateSeesNewBuffsOnTheSameObject) {
    HeroAsset asset = heroWith({{StatType::Atk, {100, 0}}});
    Player player;
    RHero hero(&asset, &player, 1);
    hero.updateStat();
    const game::HeroStatus* first = hero.battleStat();
    player.playerBuff().update("HeroAtk", 0.5f, true);
    hero.updateStat();
    // The status object must stay the same one, since code may keep the pointer; a later
    // updateStat changes the values behind it.
    EXPECT_EQ(hero.battleStat(), first);
    EXPECT_FLOAT_EQ(first->atkDmg(), 150);
}

class HeroStatusTextTest : public engine::testing::EngineFixture {};

TEST_F(HeroStatusTextTest, CritRateShowsAsPercent) {
    HeroAsset asset = heroWith({{StatType::CritRate, {0.25f, 0}}});
    // There is no player here, so the stats come from the asset alone.
    RHero hero(&asset, nullptr, 1);
    hero.updateStat();
    const std::string text = hero.battleStat()->getStringValueBuffStat(StatType::CritRate);
    // rfind with position 0 matches only at the start, so the text has to begin with 25, and the
    // size check asks for something after the number.
    EXPECT_EQ(text.rfind("25", 0), 0u) << text;
    EXPECT_GT(text.size(), 2u);
}

// What the float arithmetic leaves past the seventh digit is not shown.
TEST_F(HeroStatusTextTest, StatsReadAsTheirSevenDigits) {
    struct Case {
        float atk;
        int star;
        // 41 at star 2 is 41 * 1.15, which a float cannot hold exactly, yet the text must read
        // 47.15. The largest row must appear in plain digits, without an exponent.
        const char* shown;
    } cases[] = {{41, 2, "47.15"}, {100, 1, "100"}, {0.1f, 1, "0.1"}, {12345.67f, 1, "12345.67"}, {2.5e7f, 1, "25000000"}};
    for (const Case& c : cases) {
        HeroAsset asset = heroWith({{StatType::Atk, {c.atk, 0}}});
        RHero hero(&asset, nullptr, c.star);
        hero.updateStat();
        EXPECT_EQ(hero.battleStat()->getStringValueBuffStat(StatType::Atk), c.shown) << c.atk << " at " << c.star;
    }
}

EnemyAsset enemyWith(std::initializer_list<std::pair<const StatType, BuffValue>> stats) {
    EnemyAsset a;
    a.mapBaseStat = stats;
    return a;
}

TEST(EnemyStatusTest, StatTable) {
    struct Case {
        const char* name;
        int level;
        BuffValue atkBuff;
        float attack;
        float maxHp;
        float defense;
    };
    // Level 11 multiplies attack by 1.5, health by 4 and defense by 2, and levels below 1 count as
    // 1. The buffed rows show the order: 100 * 1.2 + 5 = 125, and at level 11 150 + 5 = 155.
    const Case cases[] = {
        {"level 1", 1, {0, 0}, 100, 1000, 10},
        {"level 11", 11, {0, 0}, 150, 4000, 20},
        {"level 0 counts as 1", 0, {0, 0}, 100, 1000, 10},
        {"negative level counts as 1", -3, {0, 0}, 100, 1000, 10},
        {"flat after percent", 1, {5, 0.2f}, 125, 1000, 10},
        {"flat not levelled", 11, {5, 0}, 155, 4000, 20},
    };
    for (const Case& c : cases) {
        // Percent parts of the asset's entries count for nothing.
        EnemyAsset asset = enemyWith({{StatType::Atk, {100, 9}}, {StatType::Hp, {1000, 0}}, {StatType::Def, {10, 0}}});
        Player player;
        player.playerBuff().update("EnemyAtk", c.atkBuff.value, false);
        player.playerBuff().update("EnemyAtk", c.atkBuff.percent, true);
        EnemyStatus s(asset, c.level, &player);
        EXPECT_FLOAT_EQ(s.attack(), c.attack) << c.name;
        EXPECT_FLOAT_EQ(s.maxHp(), c.maxHp) << c.name;
        EXPECT_FLOAT_EQ(s.defense(), c.defense) << c.name;
    }
}

TEST(EnemyStatusTest, SpeedRangeAndCrits) {
    EnemyAsset asset = enemyWith({{StatType::AtkSpeed, {2, 0}},
                                  {StatType::AtkRange, {1.5f, 0}},
                                  {StatType::CritRate, {0.1f, 0}},
                                  {StatType::CritDamage, {0.5f, 0}}});
    Player player;
    player.playerBuff().update("EnemyAtkSpeed", 0.5f, true);
    player.playerBuff().update("EnemyAtkSpeed", 1, false);
    // Buffs on crit rate and crit damage are filed but must not change either stat, which keep the
    // asset's 0.1 and 0.5.
    player.playerBuff().update("EnemyCritRate", 0.5f, true);
    player.playerBuff().update("EnemyCritDamage", 7, false);
    player.playerBuff().update("EnemyDef", 5, false);
    EnemyStatus s(asset, 20, &player);
    // The flat 1 is added after the percent, giving 4. Level 20 does not raise the attack speed.
    EXPECT_FLOAT_EQ(s.atkSpeed(), 1 + 2 * 1.5f);
    EXPECT_FLOAT_EQ(s.atkRange(), 1.5f);
    EXPECT_FLOAT_EQ(s.critRate(), 0.1f);
    EXPECT_FLOAT_EQ(s.critDmg(), 0.5f);
    EXPECT_FLOAT_EQ(s.defense(), 5);  // a flat buff alone still counts
    EXPECT_EQ(s.attack(), 0);
}

TEST(EnemyStatusTest, OwnBuffAddsToThePlayers) {
    EnemyAsset asset = enemyWith({});
    Player player;
    player.playerBuff().update("EnemyDmgTaken", 0.1f, true);
    EnemyStatus s(asset, 1, &player);
    // This buff belongs to the one status object and is added to the player's: 0.1 + 0.2. A second
    // status without a player sees neither and returns an empty buff.
    s.enemyBuff().update("EnemyDmgTaken", 0.2f, true);
    EXPECT_FLOAT_EQ(s.getBuffValue(StatType::DmgTaken).percent, 0.3f);
    EXPECT_EQ(EnemyStatus(asset, 1, nullptr).getBuffValue(StatType::DmgTaken), BuffValue{});
}

}  // namespace
