/*
 * Checks the windows that present a boss: a banner that closes itself, a bonus flash round the
 * wheel, and an info panel with selectable skill rows. The timed tests step simulated seconds,
 * then read the strip's vertical scale or whether the window is still active. These animations
 * depend on the run's pause state and on the global time scale, so the tests change one of them
 * and compare before with after. A window may be destroyed once it closes, which is why an
 * engine::Ref is tested before use. The panel tests pass in assets built locally and follow the
 * selection.
 */
#include <gtest/gtest.h>

#include "src/events/battles/PopupBossAppear.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/battles/ILvEnemySkill.h"
#include "src/events/battles/PopupBossInfoIngame.h"
#include "src/events/battles/PopupGzBossBonus.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class BossPresentation : public testing::WheelFixture {
protected:
    void SetUp() override {
        startWheels();
        scenekit::registerBossTemplates();
    }
    // The time scale is global and would leak into later tests. Resetting it here also covers a
    // test that a failed assertion ended early.
    void TearDown() override { GameHelper::setTimeScale(1); }
    // Looks the node up by name and dereferences it at once, so it may be called only while a
    // banner exists.
    engine::Transform* strip() { return find("Strip")->transform(); }
};

TEST_F(BossPresentation, TheBannerStandsStillWhileTheRunIsPausedAndGoesOnAfter) {
    auto* banner = CanvasGlobal::instance()->showPopup<PopupBossAppear>();
    banner->setData("Boss");
    engine::Ref<PopupBossAppear> ref(banner);
    EXPECT_EQ(banner->textTitle->text(), "Boss");
    stepSeconds(0.1);
    const float grown = strip()->localScale().y;
    // The two bounds prove that the pause lands in mid-growth. Had the strip already reached full
    // size, it would stand still with or without the pause.
    ASSERT_GT(grown, 0.2f);
    ASSERT_LT(grown, 0.95f) << "still growing";
    run->pause();
    stepSeconds(3);
    EXPECT_FLOAT_EQ(strip()->localScale().y, grown) << "frozen";
    EXPECT_TRUE(ref && ref->gameObject()->activeInHierarchy()) << "no close while paused";
    EXPECT_FALSE(banner->onBackPress());
    run->resume();
    stepSeconds(0.1);
    EXPECT_NE(strip()->localScale().y, grown) << "going on";
    stepSeconds(3);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy()) << "its last animation closed it";
}

TEST_F(BossPresentation, AResumeDoesNotReplayAFinishedAnimation) {
    auto* banner = CanvasGlobal::instance()->showPopup<PopupBossAppear>();
    // 0.6 s is enough for the strip to reach full scale, so the pause below falls after the growth
    // has ended.
    stepSeconds(0.6);
    ASSERT_FLOAT_EQ(strip()->localScale().y, 1.0f);
    run->pause();
    run->resume();
    step();
    // A growth started again by the resume would show a scale below 1 one frame later.
    EXPECT_FLOAT_EQ(strip()->localScale().y, 1.0f);
    EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
}

// Both times are stepped seconds since the window opened and bracket the expected close. At speed
// 1 that is 1.2 + 0.4 + 1 = 2.6, between 2.5 and 3.1; at speed 2 it is 1.3, between 1.25 and 1.8.
struct FlashRow {
    float speed;
    double stillOpenAt;
    double closedBy;
};
class BossBonusFlash : public BossPresentation, public ::testing::WithParamInterface<FlashRow> {};

TEST_P(BossBonusFlash, RunsRoundTheWheelFadesAndClosesInTimeWithTheGameSpeed) {
    GameHelper::setTimeScale(GetParam().speed);
    auto* flash = CanvasGlobal::instance()->showPopup<PopupGzBossBonus>();
    ASSERT_NE(flash, nullptr);
    engine::Ref<PopupGzBossBonus> ref(flash);
    stepSeconds(GetParam().stillOpenAt);
    ASSERT_TRUE(ref && ref->gameObject()->activeInHierarchy());
    // Steps only the remainder, 0.6 s in the first row, so the total since opening equals
    // closedBy.
    stepSeconds(GetParam().closedBy - GetParam().stillOpenAt);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy());
}
// At speed 1: 1.2 s of colours, a 0.4 s fade and a 1 s wait, then the close; at speed 2 half of each.
INSTANTIATE_TEST_SUITE_P(Speeds, BossBonusFlash,
                         ::testing::Values(FlashRow{1, 2.5, 3.1}, FlashRow{2, 1.25, 1.8}));

}  // namespace
}  // namespace game

namespace game {
namespace {

class BossInfo : public BossPresentation {
protected:
    // The panel receives pointers to the boss and the skills. The boss is a fixture member and the
    // skills are named locals of the test, so they outlive the checks.
    PopupBossInfoIngame* open(std::vector<const EnemySkillAsset*> skills) {
        auto* info = CanvasGlobal::instance()->showPopup<PopupBossInfoIngame>();
        boss.displayName = "Ogre";
        info->setData(&boss, 7, 350, std::move(skills));
        return info;
    }
    EnemySkillAsset skill(const std::string& name, float cooldown, float duration) {
        EnemySkillAsset s;
        s.skillNameDisplay = name;
        s.effectStat.cooldown = cooldown;
        s.effectStat.duration = duration;
        return s;
    }
    bool marked(ILvEnemySkill* row) { return row->markerSelected->activeSelf(); }

    EnemyAsset boss;
};

TEST_F(BossInfo, ShowsTheFirstSkillAndATapMovesTheMarker) {
    const EnemySkillAsset smash = skill("Smash", 6, 2);
    const EnemySkillAsset roar = skill("Roar", 10, 4);
    PopupBossInfoIngame* info = open({&smash, &roar});
    EXPECT_EQ(info->bossName->text(), "Ogre");
    EXPECT_EQ(info->level->text(), "7");
    EXPECT_EQ(info->damage->text(), "350");
    ASSERT_EQ(info->skillRows.size(), 2u);
    ILvEnemySkill* first = info->skillRows[0].get();
    ILvEnemySkill* second = info->skillRows[1].get();
    EXPECT_EQ(info->selectedRow(), first);
    EXPECT_TRUE(marked(first));
    EXPECT_FALSE(marked(second));
    EXPECT_EQ(info->skillName->text(), "Smash");
    // One tap has to do three things: move the selection, clear the old row's marker and refresh
    // the skill name.
    second->onClick();
    EXPECT_EQ(info->selectedRow(), second);
    EXPECT_FALSE(marked(first)) << "the first row's marker is cleared";
    EXPECT_TRUE(marked(second));
    EXPECT_EQ(info->skillName->text(), "Roar");
}

TEST_F(BossInfo, ABossWithoutSkillsIsShownWithoutAnySelected) {
    // With no rows there is nothing to select: selectedRow() is null and the cooldown text is
    // blank, while the boss's own data is still filled in.
    PopupBossInfoIngame* info = open({});
    EXPECT_TRUE(info->skillRows.empty());
    EXPECT_EQ(info->selectedRow(), nullptr);
    EXPECT_EQ(info->skillCooldown->text(), "");
    EXPECT_EQ(info->bossName->text(), "Ogre");
}

}  // namespace
}  // namespace game
