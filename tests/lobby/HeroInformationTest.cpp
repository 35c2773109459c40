// The hero information: the stats it shows, the level-up for cards and gold, and its refusals.
#include <gtest/gtest.h>

#include "src/data/buffs/OuterBuff.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// These tests check the hero information window: the stats and prices it shows, what a level-up
// spends and counts, and how it refuses. Most of them set level, cards and gold in the stores,
// open the window for one hero, and compare its fields or press its upgrade button. The stats are
// computed by a static function, so they can be checked against the formula without reading texts.
// Stores are filled before opening, since the window reads its prices as it comes up.
class HeroInformation : public testing::HeroScreensFixture {
protected:
    PopupHeroInfo* open(int heroId) {
        PopupHeroInfo* info = PopupHeroInfo::show(hero(heroId));
        step(2);
        return info;
    }
};

TEST_F(HeroInformation, AHeroNotOwnedShowsLevel99AndItsBaseStatsWithTheLobbyBonuses) {
    PopupHeroInfo* info = open(23);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isOwned);
    // A hero not owned is shown at level 99, although its equipment still reads level 0.
    EXPECT_EQ(info->textLevel->text(), "99");
    EXPECT_EQ(info->textLevelEquipmentAttack->text(), "Lv. 0");
    const HeroAsset& h = hero(23);
    const BuffValue outer = OuterBuff::build().getBuffValue(EntityType::Hero, StatType::Atk);
    // The level 99 on display adds nothing to the stats: the expected value is the base joined
    // with the outer bonus and nothing else.
    EXPECT_FLOAT_EQ(PopupHeroInfo::computeStats(h).attack, (h.mapBaseStat.at(StatType::Atk) + outer).finalValue());
}

TEST_F(HeroInformation, ShownStatsTakeLevelEquipmentAndOuterBonuses) {
    const HeroAsset& h = hero(2);
    ownRelic(1, 3);
    // The outer bonus is built after the relic is owned, so whatever the relic gives is already in
    // the expected value.
    const BuffValue outer = OuterBuff::build().getBuffValue(EntityType::Hero, StatType::Atk);
    const float base = h.mapBaseStat.at(StatType::Atk).value;
    HeroHelper::heroLevels().setLevel(2, 3);
    EquipmentHelper::setLevel(2, StatType::Atk, 4);  // 3 steps of 4
    const HeroInfoStats stats = PopupHeroInfo::computeStats(h);
    // Flat amounts are added to the base first, and then one factor made of the summed percentages
    // is applied. Level 3 brings 0.3 and the piece 12. With a base of 100 and no outer bonus, that
    // is 112 times 1.3, or 145.6.
    EXPECT_FLOAT_EQ(stats.attack, (base + 12 + outer.value) * (1 + 0.3f + outer.percent));
    EXPECT_EQ(stats.power, HeroHelper::getHeroPower(h.profession, stats.attack, stats.defense, stats.hp));
}

struct PriceCase {
    int heroId;
    int level;
    int gold;
    int cards;
};

// Cards cost 4 times the level. Gold starts at the grade's base and doubles with each level up to
// 10, so the Epic pays 1500 times 512, or 768000. From level 11 on it stays at 1000 times the
// base, which is why the Common pays 500000 at both level 11 and level 24.
TEST_F(HeroInformation, TheNextLevelCostsCardsAndTheGradesDoublingGold) {
    // Commons 2, Rare 1, Epic 6, Legendary 13.
    const std::vector<PriceCase> cases = {
        {2, 1, 500, 4},      {2, 2, 1000, 8},       {2, 11, 500000, 44},  {2, 24, 500000, 96},
        {1, 1, 1000, 4},     {6, 1, 1500, 4},       {13, 1, 2000, 4},     {13, 11, 2000000, 44},
        {6, 10, 768000, 40}, {1, 12, 1000000, 48},
    };
    for (const PriceCase& c : cases) {
        HeroHelper::heroLevels().setLevel(c.heroId, c.level);
        PopupHeroInfo* info = open(c.heroId);
        EXPECT_EQ(info->goldPrice, c.gold) << "hero " << c.heroId << " level " << c.level;
        EXPECT_EQ(info->upgradeCardCost, c.cards) << "hero " << c.heroId << " level " << c.level;
        // The window is closed without its animation and given two frames, so the next hero opens
        // into a clear state.
        info->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(HeroInformation, ALevelUpSpendsExactlyTheShownPriceAndCountsItsQuestAndAchievement) {
    // Level 2 costs 8 cards and 1000 gold. Both purses hold more than that, so the remains, 2
    // cards and 500 gold, show the exact amounts taken.
    HeroHelper::heroLevels().setLevel(2, 2);
    giveCards(2, 10);
    setGold(1500);
    PopupHeroInfo* info = open(2);
    // The quest reports the steps still open, so one level-up lowers the number, while the
    // achievement beside it counts upwards.
    const int questSteps = QuestHelper::getRewardSnapshot(TimedRewardId::QdEnhanceHero).availableCount;
    const float achievement = AchievementHelper::getCurrentValue(AchievementType::UpgradeHero);
    ASSERT_TRUE(tap("ButtonUpgrade"));
    EXPECT_EQ(level(2), 3);
    EXPECT_EQ(cards(2), 2);
    EXPECT_EQ(GoldResource::value(), 500);
    EXPECT_EQ(QuestHelper::getRewardSnapshot(TimedRewardId::QdEnhanceHero).availableCount, questSteps - 1);
    EXPECT_FLOAT_EQ(AchievementHelper::getCurrentValue(AchievementType::UpgradeHero), achievement + 1);
    EXPECT_EQ(info->textLevel->text(), "3") << "the new level shows at once";
    EXPECT_EQ(info->upgradeCardCost, 12);
}

// A null toast key means the text is not compared, but exactly one toast is still required.
struct RefusalCase {
    const char* what;
    int level;
    int cards;
    int gold;
    const char* toastKey;
};

TEST_F(HeroInformation, EachRefusalShowsItsToastAndChangesNothing) {
    // Each row fails for a single reason. The first has cards and gold to spare, the second is one
    // card short of 4, and the third is one gold short of 500.
    const std::vector<RefusalCase> cases = {
        {"top level, all paid", HeroHelper::kMaxLevel, 1000, 10'000'000, "lobbyHeroes.toast.maxLevel"},
        {"cards short", 1, 3, 10'000'000, "lobbyHeroes.toast.notEnoughCards"},
        {"gold short", 1, 4, 499, nullptr},
    };
    for (const RefusalCase& c : cases) {
        HeroHelper::heroLevels().setLevel(2, c.level);
        giveCards(2, c.cards);
        setGold(c.gold);
        PopupHeroInfo* info = open(2);
        // Cleared after the window is open, so the count of one covers the refused press alone.
        Toast::clearRecent();
        EXPECT_FALSE(info->onClickButtonUpgrade()) << c.what;
        EXPECT_EQ(level(2), c.level) << c.what;
        EXPECT_EQ(cards(2), c.cards) << c.what;
        EXPECT_EQ(GoldResource::value(), c.gold) << c.what;
        ASSERT_EQ(Toast::recent().size(), 1u) << c.what;
        if (c.toastKey) {
            EXPECT_EQ(lastToast(), engine::Texts::get(c.toastKey)) << c.what;
        }
        info->closeWithoutAnimation();
        step(2);
    }
    // With the cards but not the gold, the icon still says the cards are there.
    HeroHelper::heroLevels().setLevel(2, 1);
    giveCards(2, 4);
    setGold(0);
    EXPECT_TRUE(open(2)->iconLevelUp->gameObject()->activeSelf());
}

TEST_F(HeroInformation, EveryOpeningIsAFreshWindow) {
    PopupHeroInfo* first = open(2);
    // The id is saved as a number because the first window may be gone by the time the two are
    // compared.
    const int firstId = first->instanceId();
    first->Close();
    step(60);
    PopupHeroInfo* second = open(3);
    EXPECT_NE(second->instanceId(), firstId);
    EXPECT_EQ(second->previewHolder->childCount(), 1) << "one figure, nothing left from before";
    EXPECT_TRUE(second->previewHolder->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
