// The battle's head-up display: the timer that is the battle's time limit, its bonus, and the side bars.
#include <gtest/gtest.h>

#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/hud/UiBattle.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class BattleHud : public testing::BoardFixture {
protected:
    // The extra 0.6 seconds let the display start up before a test gives it a timer of its own
    // through init.
    GcBattle* start(int enemyId) {
        startAndSettle(true, {8});
        GcBattle::fight(enemyId, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
        for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
        stepSeconds(0.6);
        ui = CanvasLocalBattle::instance()->uiBattle->getComponent<UiBattle>();
        return GcBattle::instance();
    }
    UiBattle* ui = nullptr;
};

TEST_F(BattleHud, TheTimerShowsTheCeilingAndRunsItsActionASecondAfterZero) {
    start(1001);
    int timeOuts = 0;
    // Replaces the timer the battle set, so the action counted is the test's own.
    ui->init(2.5f, [&timeOuts] { ++timeOuts; });
    stepSeconds(0.45);
    EXPECT_EQ(ui->textDuration->text(), "3") << "2.05 s left shows 3";
    // 2.05 seconds plus 10 would be 12.05, so the cap brings it back to 2.5. The next step then
    // runs the timer out exactly.
    ui->updateBattleDuration(10);
    EXPECT_FLOAT_EQ(ui->remainingTime(), 2.5f) << "never above the duration given";
    stepSeconds(2.5);
    EXPECT_EQ(ui->textDuration->text(), "0");
    EXPECT_EQ(timeOuts, 0);
    stepSeconds(1.05);
    EXPECT_EQ(timeOuts, 1);
    // Two further seconds show that the action is not repeated.
    stepSeconds(2);
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(BattleHud, NoTimeOutOnceTheBattleHasEnded) {
    GcBattle* battle = start(1001);
    int timeOuts = 0;
    ui->init(1, [&timeOuts] { ++timeOuts; });
    battle->endBattle(true);
    stepSeconds(3);
    EXPECT_EQ(timeOuts, 0);
}

TEST_F(BattleHud, TheEnemyBarFollowsTheMainEnemyAloneInABoardBattle) {
    GcBattle* battle = start(101);
    Enemy* main = battle->mainEnemy();
    ASSERT_NE(main, nullptr);
    ui->init(60, {});
    // An elite battle also brings a minion, and its hp must not be in this total.
    EXPECT_FLOAT_EQ(UiBattle::getTotalHpEnemy(), main->hp);
    main->takeDamage(nullptr, DamageInfo::make(main->hp / 2, Elemental::None), EffectType::None);
    EXPECT_NEAR(ui->barEnemy->value(), 0.5f, 0.01f);
    // Adding 0.5 before the cut to a whole number rounds to the nearest: 120.6 hp reads 121.
    EXPECT_EQ(ui->textHpEnemy->text(), std::to_string(static_cast<long long>(main->hp + 0.5f)));
}

}  // namespace
}  // namespace game
