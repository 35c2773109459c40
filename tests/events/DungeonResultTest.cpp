// The dungeon result: rewards by the dungeon's rule, progress recorded on opening, the first-clear reward
// once, the survivors' power, and Claim as the only way out.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "src/board/player/RHero.h"
#include "src/events/dungeons/PopupResultDungeon.h"
#include "tests/events/DungeonFixture.h"

namespace game::testing {
namespace {

// Opens the result window directly with a level, a dungeon type, an outcome and a list of
// survivors, so no battle is needed. The reward rule is tested apart from the window through the
// static buildRewards, and the window tests then check what opening, claiming and closing change.
class DungeonResultTest : public DungeonFixture {};

// Adds up all entries of one type, so a reward split over several entries counts the same as a
// single one. A type that is not in the list gives 0, which is how the tables below write "no such
// reward".
int amountOf(const std::vector<PackageItem>& list, RewardType type) {
    int sum = 0;
    for (const PackageItem& item : list)
        if (item.rewardType == type) sum += item.amount;
    return sum;
}

struct RewardCase {
    const char* name;
    DungeonType type;
    int level;
    bool isWin;
    int gold, normalKeys, specialKeys, summons, xp;
};

TEST_F(DungeonResultTest, RewardsFollowTheDungeonsRule) {
    // The rows fix both rules by example. A won maze pays 2400 gold at level 4 and 3000 at level
    // 10, 100 more per level. A lost hunt pays nothing at wave 1, then 3200 gold and 40 xp at wave
    // 2 and 3600 gold and 120 xp at wave 6, which is 100 gold and 20 xp more per wave.
    const RewardCase cases[] = {
        {"maze won at 10", DungeonType::DarkMaze, 10, true, 3000, 3, 1, 0, 50},
        {"maze won at 4", DungeonType::DarkMaze, 4, true, 2400, 6, 0, 0, 50},
        {"maze lost", DungeonType::DarkMaze, 10, false, 0, 0, 0, 0, 0},
        {"hunt lost at wave 1", DungeonType::BossHunt, 1, false, 0, 0, 0, 0, 0},
        {"hunt lost at wave 2", DungeonType::BossHunt, 2, false, 3200, 0, 0, 2, 40},
        {"hunt lost at wave 6", DungeonType::BossHunt, 6, false, 3600, 0, 0, 6, 120},
    };
    for (const RewardCase& c : cases) {
        // Puts the row's name into a failure message, since the checks are shared by all rows.
        SCOPED_TRACE(c.name);
        const auto rewards = PopupResultDungeon::buildRewards(c.type, c.level, c.isWin);
        EXPECT_EQ(amountOf(rewards, RewardType::Gold), c.gold);
        EXPECT_EQ(amountOf(rewards, RewardType::NormalRelicChestKey), c.normalKeys);
        EXPECT_EQ(amountOf(rewards, RewardType::SpecialRelicChestKey), c.specialKeys);
        EXPECT_EQ(amountOf(rewards, RewardType::SummonTicket), c.summons);
        EXPECT_EQ(amountOf(rewards, RewardType::UserXp), c.xp);
        // Gold stands for the whole reward here: in this table a row pays either gold along with
        // other things or nothing at all.
        EXPECT_EQ(PopupResultDungeon::hasReward(c.type, c.level, c.isWin), c.gold > 0);
    }
}

TEST_F(DungeonResultTest, AWonMazeRecordsItsLevelAndTakesTheFirstClearOnlyOnce) {
    PopupResultDungeon* result = PopupResultDungeon::show(10, DungeonType::DarkMaze, true, {});
    step(2);
    ASSERT_NE(result, nullptr);
    // The progress is already stored although Claim has not been pressed, so leaving the game at
    // this point would not lose the level.
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::DarkMaze), 10);
    EXPECT_EQ(amountOf(result->listReward, RewardType::SpecialRelicChestKey), 1);
    // The shared reward row reveals its cells one after another.
    stepSeconds(PanelResultReward::kFirstWait + PanelResultReward::kCellWait * static_cast<double>(result->listReward.size()) + 0.1);
    EXPECT_EQ(result->panelResultReward->listItemReward().size(), result->listReward.size());
    EXPECT_FALSE(result->markerNoRewardObtained->activeSelf());
    // The back key is turned down, so the rewards cannot be skipped by accident.
    EXPECT_FALSE(result->onBackPress());
    result->onClickButtonClaim();
    step();
    EXPECT_TRUE(DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(10));
    // The button goes off with the first claim, so a second press has nothing to grant.
    EXPECT_FALSE(result->buttonClaim->interactable());
    // Level 10 paid four kinds of reward before the claim. The same win now builds three entries,
    // because the first-clear reward is marked as claimed.
    EXPECT_EQ(PopupResultDungeon::buildRewards(DungeonType::DarkMaze, 10, true).size(), 3u);
}

TEST_F(DungeonResultTest, ALostMazeRecordsNothingAndALostHuntItsWave) {
    // Progress starts at 3 and the lost run is at level 4, so a wrongly recorded loss would show
    // up as 4.
    DungeonHelper::setClearedStageValidated(DungeonType::DarkMaze, 3);
    PopupResultDungeon* maze = PopupResultDungeon::show(4, DungeonType::DarkMaze, false, {});
    step(2);
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::DarkMaze), 3);
    EXPECT_TRUE(maze->listReward.empty());
    EXPECT_TRUE(maze->markerNoRewardObtained->activeSelf());
    // The first window gets a second to finish closing before the next one opens.
    maze->Close();
    stepSeconds(1.0);
    PopupResultDungeon* hunt = PopupResultDungeon::show(1, DungeonType::BossHunt, false, {});
    step(2);
    // A lost hunt still counts the wave it reached, even wave 1, which pays no reward.
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::BossHunt), 1);
    EXPECT_TRUE(hunt->listReward.empty());
    EXPECT_EQ(hunt->textBestLevel->text(), CommonUtils::FormatString(engine::Texts::get("dungeon.result.bestWave"), 1));
}

TEST_F(DungeonResultTest, TheSurvivorsShowWithTheirSummedPower) {
    PlayerMain* player = makeMainPlayer();
    std::vector<std::shared_ptr<RHero>> alive;
    for (int id : {8, 1}) alive.push_back(std::make_shared<RHero>(HeroHelper::getHeroAsset(id), player, 1));
    PopupResultDungeon* result = PopupResultDungeon::show(2, DungeonType::BossHunt, false, alive);
    step(2);
    EXPECT_EQ(result->layoutHeroPreViewContainer->childCount(), 2);
    // The total is compared with the power of the same hero objects that were handed in, so the
    // check holds whatever the design data says about their strength.
    EXPECT_EQ(result->totalPower, HeroHelper::getHeroPower(*alive[0]) + HeroHelper::getHeroPower(*alive[1]));
    result->Close();
    stepSeconds(1.0);
    // A second result without survivors must start from nothing: no preview cells and no power
    // left over from the window before.
    PopupResultDungeon* nobody = PopupResultDungeon::show(2, DungeonType::BossHunt, false, {});
    step(2);
    EXPECT_EQ(nobody->layoutHeroPreViewContainer->childCount(), 0);
    EXPECT_EQ(nobody->totalPower, 0);
}

TEST_F(DungeonResultTest, SurvivorsBounceOnAWinAndGreyAndFadeOnALoss) {
    struct Case {
        const char* name;
        DungeonType type;
        bool isWin;
    };
    PlayerMain* player = makeMainPlayer();
    auto hero = std::make_shared<RHero>(HeroHelper::getHeroAsset(8), player, 1);
    for (const Case& c : {Case{"maze won", DungeonType::DarkMaze, true}, Case{"hunt lost", DungeonType::BossHunt, false}}) {
        SCOPED_TRACE(c.name);
        PopupResultDungeon* result = PopupResultDungeon::show(3, c.type, c.isWin, {hero});
        step(2);
        ASSERT_EQ(result->layoutHeroPreViewContainer->childCount(), 1);
        auto* cell = result->layoutHeroPreViewContainer->getChild(0)->gameObject()->getComponent<ILvHeroPreview>();
        // A cell without the preview component gives null here, so the test stops at the assertion
        // instead of reading through a null pointer.
        engine::Image* figure = cell ? cell->heroPreviewFigure() : nullptr;
        ASSERT_NE(figure, nullptr);
        bool scaled = false;
        // The bounce is over quickly, so the scale is sampled on each of 30 frames and one
        // sighting is enough. The limit of 1.01 keeps rounding from passing as a bounce.
        for (int i = 0; i < 30; ++i) {
            step();
            scaled = scaled || figure->transform()->localScale().x > 1.01f;
        }
        // The fade needs time to finish; the alpha is compared with its final value after that.
        stepSeconds(1.0);
        EXPECT_EQ(scaled, c.isWin);
        EXPECT_EQ(figure->isGrey(), !c.isWin);
        EXPECT_NEAR(figure->color().a, c.isWin ? 1.0f : ILvHeroPreview::kDieAlpha, 0.01f);
        result->Close();
        stepSeconds(1.0);
    }
}

}  // namespace
}  // namespace game::testing
