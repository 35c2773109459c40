// The outcome table of board battles: each kind of battle against each way a battle can end, with the
// result, the windows queued after it, in order, and what becomes of the party's hp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/board/player/RHero.h"
#include "src/ui/popups/Popup.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// How the test forces the end: by killing one side, killing the main enemy alone, or letting a
// short clock run out.
enum class Cause { HeroesWiped, MainEnemyKilled, AllEnemiesKilled, TimeOut };
// What each hero's hp is afterwards, measured against what he had when the battle began, not
// against his maximum.
enum class Hp { Kept, Zero, BackToCache, SeventyPercent };

struct OutcomeRow {
    const char* name;
    int enemyId;
    bool isBattleEvent;
    BattleType battleType;
    Cause cause;
    GameResult result;
    // Compared as a whole, so an extra window or a changed order fails like a missing one.
    std::vector<std::string> windows;
    Hp hp;
    GameResult run;  // the run's result afterwards
};

void PrintTo(const OutcomeRow& row, std::ostream* os) { *os << row.name; }

// Includes windows that no row expects, so that one opening by mistake is noted and fails the
// comparison.
const std::vector<std::string> kWindowNames{"PopupBattleVictory", "PopupMecenaryRevival", "PopupRewardBattleBossWorld",
                                            "PopupClaimCardReward", "PopupFightForSurvival"};

// The board fixture is already a googletest fixture, so only the parameter interface is added to
// it.
class BattleOutcome : public testing::BoardFixture, public ::testing::WithParamInterface<OutcomeRow> {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Each window becomes a bare popup that bears its name. The name is captured by copy
        // because the factory runs long after the loop.
        for (const std::string& name : kWindowNames)
            engine::Templates::add(CanvasGlobal::templatePath(name), [name] {
                engine::GameObject* go = engine::GameObject::createUi(name);
                go->addComponent<Popup>();
                return go;
            });
    }
    // Steps, closing each window the run's queue shows and noting its name.
    void stepNotingWindows(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            step();
            Popup* shown = queue->currentPopup.get();
            // A closed window may remain the current one for some frames, and last_ keeps it from
            // being noted twice. A window that is queued but not yet active is left alone.
            if (shown && shown != last_ && shown->gameObject()->activeInHierarchy()) {
                last_ = shown;
                windows.push_back(shown->gameObject()->name());
                // Closing lets the queue go on to the next window. Without it a row expecting two
                // would see only the first.
                shown->Close();
            }
        }
    }
    // Kills by ordinary damage far above any hp in these battles, so that the unit dies the way it
    // would in a fight.
    static void kill(Character* unit) { unit->takeDamage(nullptr, DamageInfo::make(1e9, Elemental::None), EffectType::None); }

    std::vector<std::string> windows;
    Popup* last_ = nullptr;
};

TEST_P(BattleOutcome, EndsAsTheTableSays) {
    const OutcomeRow& row = GetParam();
    startAndSettle(true, {6, 8});
    MetaBattleEvent* events = MetaBattleEvent::instance();
    ASSERT_NE(events, nullptr);
    // A party already wounded, so a reset and a loss of 30 % can be told apart from a full refill.
    for (const auto& hero : player->listHero) hero->updateHp(-hero->maxHp * 0.25f);
    // Taken after the wounding. A hero with 400 at most enters with 300: put back he has 300,
    // after the loss 210, and a full refill would show as 400.
    std::vector<float> before;
    for (const auto& hero : player->listHero) before.push_back(hero->hp);
    // Only the time-out rows get a short clock. With 120 seconds the other causes are never
    // overtaken by it.
    const int seconds = row.cause == Cause::TimeOut ? 1 : 120;
    int callbacks = 0;
    GcBattle::fight(row.enemyId, [&callbacks] { ++callbacks; }, row.isBattleEvent, seconds, row.battleType);
    for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
    GcBattle* battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr);
    step();
    switch (row.cause) {
        case Cause::HeroesWiped:
            // The loop runs over a copy, since each death takes a hero out of the battle's list.
            for (RHero* hero : std::vector<RHero*>(battle->listHero())) kill(hero->heroBattleToon());
            break;
        case Cause::MainEnemyKilled:
            ASSERT_NE(battle->mainEnemy(), nullptr);
            kill(battle->mainEnemy());
            break;
        case Cause::AllEnemiesKilled:
            // No frame passes in this loop, so it meets only the enemies already brought in. The
            // bound of 8 ends it should a killed enemy stay at the front.
            for (int i = 0; i < 8 && !battle->listEnemy().empty() && battle->isPlay(); ++i) kill(battle->listEnemy().front().get());
            break;
        // That is 2.65 seconds: the start, the one-second limit, and the further second before the
        // time-out takes effect.
        case Cause::TimeOut: stepSeconds(0.55 + 1 + 1.1); break;
    }
    // The battle is still running here, so the row's other columns are not looked at.
    if (row.battleType == BattleType::DefensiveCombat && row.cause == Cause::AllEnemiesKilled) {
        EXPECT_TRUE(battle->isPlay()) << "a defensive combat is never won by kills";
        return;
    }
    ASSERT_TRUE(battle->isEnd());
    EXPECT_EQ(battle->battleResult(), row.result);
    // 4.8 seconds leave room for the end of the battle, the way back to the board and a second
    // window.
    stepNotingWindows(1 + 0.5 + 0.5 + 0.3 + 2.5);
    EXPECT_EQ(windows, row.windows);
    EXPECT_EQ(run->gameResult(), row.run);
    for (std::size_t i = 0; i < player->listHero.size(); ++i) {
        const float hp = player->listHero[i]->hp;
        switch (row.hp) {
            // Wounds stay and nothing is healed: a hero may leave with at most what he came with.
            case Hp::Kept: EXPECT_GT(hp, 0) << i; EXPECT_LE(hp, before[i]) << i; break;
            case Hp::Zero: EXPECT_EQ(hp, 0) << i; break;
            case Hp::BackToCache: EXPECT_FLOAT_EQ(hp, before[i]) << i; break;
            case Hp::SeventyPercent: EXPECT_NEAR(hp, before[i] * 0.7f, 0.01f) << i; break;
        }
    }
    // A lost event battle must leave some hp for the next fight, whereas a won one must close the
    // event.
    if (row.isBattleEvent && row.result == GameResult::Lose) {
        EXPECT_GT(events->hpNextFight(), 0);
    }
    if (row.isBattleEvent && row.result == GameResult::Win) {
        EXPECT_FALSE(events->isBossWorldOpen());
    }
    if (row.battleType == BattleType::FightForSurvival && row.result == GameResult::Win) {
        EXPECT_EQ(events->currentWaveSurvival(), 1);
    }
    // The caller's callback runs when the victory window is done with.
    const bool victory = !row.windows.empty() && row.windows.front() == "PopupBattleVictory";
    // Winning is not enough for the callback: the world boss row is a win, but it shows a reward
    // window instead of the victory, so its count stays 0.
    EXPECT_EQ(callbacks, victory ? 1 : 0);
}

const std::vector<std::string> kVictory{"PopupBattleVictory"};
const std::vector<std::string> kNone{};

// Only the plain board battles, neither event nor special type, end the run when lost. Time
// running out is a defeat except in defensive combat, where holding out is the goal. The party's
// hp is put back after special wins and after every event battle, won or lost.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BattleOutcome,
    ::testing::Values(
        OutcomeRow{"EliteWiped", 101, false, BattleType::None, Cause::HeroesWiped, GameResult::Lose, kNone, Hp::Zero, GameResult::Lose},
        OutcomeRow{"EliteKilled", 101, false, BattleType::None, Cause::MainEnemyKilled, GameResult::Win, kVictory, Hp::Kept, GameResult::None},
        OutcomeRow{"EliteTimeOut", 101, false, BattleType::None, Cause::TimeOut, GameResult::Lose, kNone, Hp::Kept, GameResult::Lose},
        OutcomeRow{"MinionsKilled", 0, false, BattleType::None, Cause::AllEnemiesKilled, GameResult::Win, kVictory, Hp::Kept, GameResult::None},
        OutcomeRow{"MinionsWiped", 0, false, BattleType::None, Cause::HeroesWiped, GameResult::Lose, kNone, Hp::Zero, GameResult::Lose},
        OutcomeRow{"BossWorldKilled", 1001, true, BattleType::None, Cause::MainEnemyKilled, GameResult::Win,
                   {"PopupRewardBattleBossWorld"}, Hp::BackToCache, GameResult::None},
        OutcomeRow{"BossWorldWiped", 1001, true, BattleType::None, Cause::HeroesWiped, GameResult::Lose, kNone, Hp::BackToCache, GameResult::None},
        OutcomeRow{"BossWorldTimeOut", 1001, true, BattleType::None, Cause::TimeOut, GameResult::Lose, kNone, Hp::BackToCache, GameResult::None},
        OutcomeRow{"DefensiveHeldOut", 0, false, BattleType::DefensiveCombat, Cause::TimeOut, GameResult::Win, kVictory, Hp::BackToCache, GameResult::None},
        OutcomeRow{"DefensiveWiped", 0, false, BattleType::DefensiveCombat, Cause::HeroesWiped, GameResult::Lose, kNone, Hp::SeventyPercent, GameResult::None},
        OutcomeRow{"DefensiveKills", 0, false, BattleType::DefensiveCombat, Cause::AllEnemiesKilled, GameResult::None, kNone, Hp::Kept, GameResult::None},
        OutcomeRow{"SurvivalKilled", 1001, false, BattleType::FightForSurvival, Cause::MainEnemyKilled, GameResult::Win,
                   {"PopupBattleVictory", "PopupFightForSurvival"}, Hp::BackToCache, GameResult::None},
        OutcomeRow{"SurvivalTimeOut", 1001, false, BattleType::FightForSurvival, Cause::TimeOut, GameResult::Lose, kNone, Hp::SeventyPercent, GameResult::None},
        OutcomeRow{"SurvivalWiped", 1001, false, BattleType::FightForSurvival, Cause::HeroesWiped, GameResult::Lose, kNone, Hp::SeventyPercent, GameResult::None}),
    [](const ::testing::TestParamInfo<OutcomeRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
