// Dungeon battles: the party at full hp in its sorting groups, the waves of each dungeon, and their end.
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneManager.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/hud/UiBattle.h"
#include "src/board/player/RHero.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Starts a dungeon on top of a settled board run, so the battle works with the run's own heroes,
// and offers helpers to kill units and move from wave to wave.
class DungeonBattle : public testing::BoardFixture {
protected:
    GcBattle* start(int level, DungeonType type, std::vector<int> heroes = {8}) {
        startAndSettle(true, std::move(heroes));
        // Every hero loses half of its hp first, otherwise a check for full hp at the start of the
        // dungeon would prove nothing.
        for (const auto& hero : player->listHero) hero->updateHp(-hero->hp / 2);
        engine::SceneManager::loadScene(SceneTransition::SCENE_BATTLE_DUNGEON, engine::LoadSceneMode::Additive);
        // The step lets the additively loaded scene come up before its battle instance is fetched
        // and initialised.
        step();
        GcBattle* battle = GcBattle::instance();
        battle->initBattleDungeon(level, type, {}, {});
        return battle;
    }
    // The amount is far above the hp these tests meet, so one hit kills. No attacker, element or
    // effect is involved.
    static void kill(Character* unit) { unit->takeDamage(nullptr, DamageInfo::make(1e12, Elemental::None), EffectType::None); }
    // Kills the wave standing and waits for the next.
    void clearWave(GcBattle* battle) {
        while (!battle->listEnemy().empty()) kill(battle->listEnemy().front().get());
        // The next wave does not appear in the same frame as the last death, so the helper lets
        // 1.1 s pass before the caller looks at the enemy list.
        stepSeconds(1.1);
    }
    static UiBattle* hud() { return CanvasLocalBattle::instance()->uiBattle->getComponent<UiBattle>(); }
};

TEST_F(DungeonBattle, ADarkMazeBringsSixWavesOfFourAndEndsWithTheTwentyFourthDead) {
    GcBattle* battle = start(10, DungeonType::DarkMaze);
    for (const auto& hero : player->listHero) EXPECT_FLOAT_EQ(hero->hp, hero->maxHp) << "dungeons start at full hp";
    for (int wave = 0; wave < 6; ++wave) {
        ASSERT_EQ(battle->listEnemy().size(), 4u) << wave;
        for (std::size_t i = 0; i < 4; ++i) {
            const int id = battle->listEnemy()[i]->enemyAsset()->id;
            // Enemy ids tell the kinds apart here: ordinary ones lie below 100, bosses above 1000.
            // Level 10 is a multiple of 5, so the last place of the last wave goes to a boss.
            if (wave == 5 && i == 3) EXPECT_GT(id, 1000) << "a boss ends a maze whose level is a multiple of 5";
            else EXPECT_LT(id, 100) << wave << " " << i;
        }
        EXPECT_TRUE(battle->doesEnemyExist());
        // The sixth wave is left standing so that the state just before and just after the final
        // death can be checked separately.
        if (wave < 5) clearWave(battle);
    }
    EXPECT_EQ(battle->spawnedCount(), 24);
    while (battle->listEnemy().size() > 1) kill(battle->listEnemy().front().get());
    // With 23 of the 24 dead the battle must still be running; only the last kill turns it into a
    // win.
    EXPECT_TRUE(battle->isPlay());
    kill(battle->listEnemy().front().get());
    EXPECT_TRUE(battle->isEnd());
    EXPECT_EQ(battle->battleResult(), GameResult::Win);
    EXPECT_EQ(battle->deadEnemyCount(), 24);
    EXPECT_EQ(hud()->textNumberDeadEnemies->text(), CommonUtils::FormatString(engine::Texts::get("battle.dead.enemies"), 24, 24));
}

TEST_F(DungeonBattle, ABossHuntRaisesItsLevelAndTimeWithEachWaveAndEndsOnlyByTime) {
    GcBattle* battle = start(4, DungeonType::BossHunt);
    ASSERT_EQ(battle->listEnemy().size(), 2u);
    for (const auto& e : battle->listEnemy()) {
        EXPECT_GT(e->enemyAsset()->id, 1000);
        EXPECT_EQ(e->level(), 4);
    }
    // The level rises as soon as a wave is spawned: the bosses on the field are level 4 while the
    // battle already shows 5, the level the next pair receives.
    EXPECT_EQ(battle->level(), 5);
    EXPECT_EQ(hud()->textLevel->text(), CommonUtils::FormatString(engine::Texts::get("battle.level"), 5));
    EXPECT_FLOAT_EQ(hud()->remainingTime(), 30) << "the bonus never lifts the timer above its start";
    clearWave(battle);
    ASSERT_EQ(battle->listEnemy().size(), 2u);
    EXPECT_EQ(battle->listEnemy().front()->level(), 5);
    EXPECT_TRUE(battle->isPlay()) << "killing bosses never wins a hunt";
    // The timer cannot exceed 30 s, so 35 s runs it out. A hunt that ends this way counts as a
    // loss even though bosses were killed.
    stepSeconds(35);
    EXPECT_TRUE(battle->isEnd());
    EXPECT_EQ(battle->battleResult(), GameResult::Lose);
}

TEST_F(DungeonBattle, TheDungeonPartyStandsInSortingGroupsByProfession) {
    // Ronin, Ronin, Vanguard, Ronin: orders 13, 14, 6, 12 and heights -0.175, -0.35, 0, 0.35.
    GcBattle* battle = start(1, DungeonType::DarkMaze, {7, 12, 2, 13});
    // The rows follow the order in which the hero ids were passed to start. Among the three Ronin
    // a lower height goes with a higher sorting order, so whoever stands further down is drawn in
    // front.
    const struct {
        float y;
        int order;
    } expected[] = {{-0.175f, 13}, {-0.35f, 14}, {0.0f, 6}, {0.35f, 12}};
    ASSERT_EQ(battle->listHero().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Position and sorting order belong to the parent of the hero's figure, not to the figure
        // itself.
        engine::Transform* holder = battle->listHero()[i]->heroBattleToon()->transform()->parent();
        EXPECT_NEAR(holder->localPosition().y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(holder->gameObject()->getComponent<engine::SortingGroup>()->sortingOrder(), expected[i].order) << i;
    }
}

}  // namespace
}  // namespace game
