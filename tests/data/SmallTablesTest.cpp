// Small progression tables: xp curve, summon pity, talents, the gold-spin wheel, wave bonuses and high scores.
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/VibrationHelper.h"
#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/tables/SmallTables.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;

// The stored counters here are changed through static helpers, so the order of calls within a test
// matters: most checks build on what the lines before them left behind.
class SmallTablesTest : public datatest::DataTest {};

TEST_F(SmallTablesTest, ExperienceCurve) {
    // Levels below 1 cost nothing. The steps from 2 to 4 are 60 each, but level 10 is 670 and not
    // the 570 that this step would give, so the curve gets steeper later on.
    const std::pair<int, int> xp[] = {{0, 0}, {-2, 0}, {1, 70}, {2, 90}, {3, 150}, {4, 210}, {10, 670}};
    for (auto [level, expected] : xp) EXPECT_EQ(PlayerLevelCurve::getXpOfLevel(level), expected) << level;
    // The level curve's thresholds are the xp of the next level.
    for (int level = 1; level < 60; ++level) EXPECT_EQ(PlayerLevelCurve::threshold(level), PlayerLevelCurve::getXpOfLevel(level + 1)) << level;
    // The boundary is inclusive: 90 already is level 2, and 89 is not.
    EXPECT_EQ(PlayerLevelCurve::xpToLevelRounded(89), 1);
    EXPECT_EQ(PlayerLevelCurve::xpToLevelRounded(90), 2);
    EXPECT_FLOAT_EQ(PlayerLevelCurve::xpToLevel(45), 1.5f);
    EXPECT_FLOAT_EQ(PlayerLevelCurve::xpToLevel(120), 2.5f);
    // A card without a grade is worth as much as a Common one.
    const std::pair<Grade, int> cards[] = {{Grade::None, 3}, {Grade::Common, 3}, {Grade::Rare, 8}, {Grade::Epic, 15}, {Grade::Legendary, 106}};
    for (auto [grade, points] : cards) EXPECT_EQ(PlayerLevelCurve::getXpPerCardGrade(grade), points);
}

TEST_F(SmallTablesTest, SummonPityAndTickets) {
    EXPECT_EQ(SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero(), 25);
    // 24 summons leave 1 to go, and the 25th starts the next round, so the answer returns to 25
    // and does not stop at 0.
    SummonHelper::increasingNumberOfSummonHero(24);
    EXPECT_EQ(SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero(), 1);
    SummonHelper::increasingNumberOfSummonHero(1);
    EXPECT_EQ(SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero(), 25);
    // The setter takes no value and flips the switch. The starting state is read first, so the
    // test holds for either one, and the second flip puts it back.
    const bool skip = SummonHelper::isSkipNewHeroAnimation();
    SummonHelper::setSkipNewHeroAnimation();
    EXPECT_NE(SummonHelper::isSkipNewHeroAnimation(), skip);
    SummonHelper::setSkipNewHeroAnimation();
    EXPECT_EQ(SummonHelper::isSkipNewHeroAnimation(), skip);
    // Changes are added to the total: 3 - 1 = 2.
    SummonHelper::updateTicket(3);
    SummonHelper::updateTicket(-1);
    EXPECT_EQ(SummonHelper::getValueTicket(), 2);
    EXPECT_EQ(engine::PlayerPrefs::getInt("SummonHelper_Tickets"), 2);
}

TEST_F(SmallTablesTest, TalentBuffCountsOnlyUnlockedTalents) {
    const TalentAsset& row = PersistenceAsset::instance().listTalent.at(1);
    // Asserted because the rest of the test uses the right-hand talent of this row.
    ASSERT_TRUE(row.hasRight);
    TalentHelper::setTalentUnlocked(row.listTalentSingle.at(0).id);
    // Only the single talent is unlocked, so there is one entry and the right-hand buff is absent.
    BuffHolder buff = TalentHelper::buildTalentBuff();
    EXPECT_EQ(buff.entries().size(), 1u);
    EXPECT_FALSE(buff.contains(buffKey(row.talentRight.buff.target.entity, row.talentRight.buff.target.stat)));
    TalentHelper::setTalentUnlocked(row.talentRight.id);
    // The buff is a snapshot and must be built again after an unlock. The right-hand talent's
    // entry now comes first, although it was unlocked second.
    buff = TalentHelper::buildTalentBuff();
    EXPECT_EQ(buff.entries().front().first, buffKey(row.talentRight.buff.target.entity, row.talentRight.buff.target.stat));
    EXPECT_EQ(TalentHelper::getTalentString(TalentBuffType::None), "");
    // A number cast to the enum gives an empty text, just as None does.
    EXPECT_EQ(TalentHelper::getTalentString(static_cast<TalentBuffType>(40)), "");
    EXPECT_FALSE(TalentHelper::getTalentString(TalentBuffType::DoorRepairCD).empty());
    // Icons are matched by entity and stat but not by grade: a request for Epic finds the "atk"
    // row, which has grade None. The Enemy request shares only the stat, so it finds nothing and
    // gives an empty string.
    const std::vector<TalentDisplay> icons{{{EntityType::Hero, StatType::Def, Grade::None}, "def"}, {{EntityType::Hero, StatType::Atk, Grade::None}, "atk"}};
    EXPECT_EQ(TalentHelper::getIconTalent(icons, {EntityType::Hero, StatType::Atk, Grade::Epic}), "atk");
    EXPECT_EQ(TalentHelper::getIconTalent(icons, {EntityType::Enemy, StatType::Atk, Grade::None}), "");
}

TEST_F(SmallTablesTest, GoldSpinWaveBonusesAndHighScores) {
    // The slices are checked by position, so reordering the table breaks this test even if the
    // rewards stay the same.
    const auto& slices = GoldSpinRewardTable::slices();
    EXPECT_EQ(slices[2].amount, 500);
    EXPECT_EQ(slices[2].rewardType, RewardTypeInGame::Gold);
    EXPECT_EQ(slices[3].amount, 100);
    EXPECT_EQ(slices[7].rewardType, RewardTypeInGame::MagicCard);
    // The rate falls from White to Red. Cyan gets the full rate of 1, the same as White.
    const std::pair<ColorGrade, float> rates[] = {{ColorGrade::White, 1}, {ColorGrade::Green, 0.9f}, {ColorGrade::Blue, 0.7f},
                                                  {ColorGrade::Purple, 0.5f}, {ColorGrade::Red, 0.3f}, {ColorGrade::Cyan, 1}};
    for (auto [grade, rate] : rates) EXPECT_FLOAT_EQ(WaveBonusHelper::getWaveBonusRateByGrade(grade), rate);
    WaveBonusAsset bonus;
    // The id decides how value1 is shown in place of {0}: for id 2 it is a fraction, so 0.15
    // becomes 15.
    bonus.id = 2;
    bonus.description = "Hp +{0}%";
    bonus.value1 = 0.15f;
    EXPECT_EQ(WaveBonusHelper::getStringWaveBonusEffect(bonus), "Hp +15%");
    // For id 4 the value is already a whole number and is shown as it is, so 3 stays 3 and does
    // not become 300.
    bonus.id = 4;
    bonus.value1 = 3;
    EXPECT_EQ(WaveBonusHelper::getStringWaveBonusEffect(bonus), "Hp +3%");
    EXPECT_FALSE(WaveBonusHelper::shouldAddToHistory(bonus));
    // Only a higher round replaces the best one; the equal 7 and the lower 3 change nothing.
    HighScoreHelper::checkToSetBestCrossedRoundParty1(7);
    HighScoreHelper::checkToSetBestCrossedRoundParty1(7);
    HighScoreHelper::checkToSetBestCrossedRoundParty1(3);
    EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), 7);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 1);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 2);
    // Resetting removes the key and does not store a 0.
    HighScoreHelper::resetWinningStreakPvp();
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("HighScoreHelper_WinningStreakPvp"));
}

TEST_F(SmallTablesTest, VibrationsFollowTheSettingsSwitch) {
    using engine::HapticEvent;
    using engine::HapticImpact;
    using engine::Haptics;
    // The record is shared by the whole process, so it is emptied here and again at the end.
    Haptics::clearRecorded();
    // Kept so that the setting can be put back after the last vibration; later tests would
    // otherwise see a changed device.
    const bool continuous = Haptics::supportsContinuous();
    auto playAll = [] {
        VibrationHelper::vibrateLight();
        VibrationHelper::vibrateMedium();
        VibrationHelper::vibrateHeavy();
        VibrationHelper::vibrateContinousHeavy(0.4f);
    };
    VibrationHelper::setHapticEnabled(false);
    playAll();
    EXPECT_TRUE(Haptics::recorded().empty()) << "the switch off plays nothing";

    VibrationHelper::setHapticEnabled(true);
    // With support on, the four calls are recorded as three impacts and one continuous event that
    // carries the requested 0.4 duration.
    Haptics::setSupportsContinuous(true);
    playAll();
    Haptics::setSupportsContinuous(false);
    // The same call without support falls back to a single Heavy impact, which is the fifth event
    // expected.
    VibrationHelper::vibrateContinousHeavy(0.4f);
    Haptics::setSupportsContinuous(continuous);
    const std::vector<HapticEvent> expected = {
        {HapticEvent::Kind::Impact, HapticImpact::Light},
        {HapticEvent::Kind::Impact, HapticImpact::Medium},
        {HapticEvent::Kind::Impact, HapticImpact::Heavy},
        {HapticEvent::Kind::Continuous, HapticImpact::Light, 0.9f, 0.9f, 0.4f},
        {HapticEvent::Kind::Impact, HapticImpact::Heavy},  // no continuous haptics on the device
    };
    EXPECT_EQ(Haptics::recorded(), expected);
    Haptics::clearRecorded();
}

}  // namespace
