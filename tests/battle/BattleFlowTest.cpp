// Board battles fought end to end on the battle scene: the party placed, the enemies brought in their
// pattern, the fight to its outcome, the hp handed back to the run and the way back to the board.
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneManager.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/board/player/RHero.h"
#include "src/core/events/EventRegister.h"
#include "src/core/events/IEventListener.h"
#include "src/board/run/SceneTransition.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Starts battles from a settled board and counts how often the board is called back. The tests
// then steer the fight by stepping frames, at 120 to the second.
class BattleFlow : public testing::BoardFixture {
protected:
    // Allows up to 240 frames, two seconds, for the scene to load and the battle to be in play.
    // The result is null if no battle came up, which is why callers assert on it first.
    GcBattle* startBattle(int enemyId, std::vector<int> heroes = {6, 8}, int seconds = GcBattle::BATTLE_DURATION) {
        startAndSettle(true, std::move(heroes));
        GcBattle::fight(enemyId, [this] { ++callbacks; }, false, seconds, BattleType::None);
        // The instance is asked for anew on each pass, because it comes into being only while the
        // frames are stepped.
        for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
        return GcBattle::instance();
    }
    // Steps until the battle has ended, at most limit seconds.
    void fightOut(double limit) {
        // A limit of 60 allows 7200 frames. Running into the limit is not reported here, so
        // callers check isEnd themselves.
        for (int i = 0; i < static_cast<int>(limit * 120) && GcBattle::instance() && !GcBattle::instance()->isEnd(); ++i)
            step();
    }
    static bool battleSceneLoaded() { return engine::SceneManager::getSceneByName(SceneTransition::SCENE_BATTLE); }
    float partyHp() const {
        float hp = 0;
        for (const auto& hero : player->listHero) hp += hero->hp;
        return hp;
    }
    // The unit must have a skeleton figure on or below its object, since the result of the search
    // is used unchecked.
    static int figureOrder(engine::Component* unit) {
        return unit->gameObject()->getComponentInChildren<engine::SkeletonAnimation>()->sortingOrder();
    }
    int callbacks = 0;
};

TEST_F(BattleFlow, AnEliteBattleIsWonWhenTheEliteFallsAndTheWoundsStayWithTheParty) {
    GcBattle* battle = startBattle(101);
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->mainEnemy(), nullptr);
    EXPECT_EQ(battle->mainEnemy()->enemyAsset()->id, 101);
    EXPECT_EQ(battle->listEnemy().size(), 2u) << "the elite and one minion at once";
    const float before = partyHp();
    fightOut(60);
    ASSERT_TRUE(battle->isEnd());
    EXPECT_EQ(battle->battleResult(), GameResult::Win);
    // By now the elite's object may be gone or merely dead, and either counts as fallen.
    EXPECT_FALSE(battle->mainEnemy() && battle->mainEnemy()->isAlive);
    // The waits add up to 2.5 seconds, enough for the victory to be shown and the battle scene to
    // be left before the checks below.
    stepSeconds(1 + 0.5 + 0.5 + 0.3 + 0.2);
    EXPECT_FALSE(battleSceneLoaded());
    EXPECT_EQ(callbacks, 1) << "the board goes on once the victory is shown";
    EXPECT_EQ(run->gameResult(), GameResult::None);
    EXPECT_LT(partyHp(), before) << "the party keeps its wounds for the next battle";
    for (const auto& hero : player->listHero) EXPECT_EQ(hero->heroBattleToon(), nullptr);
}

TEST_F(BattleFlow, AMinionBattleBringsFourMinionsAQuarterSecondApartAndNoMore) {
    GcBattle* battle = startBattle(0);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->mainEnemy(), nullptr);
    EXPECT_EQ(battle->listEnemy().size(), 1u) << "the first at once";
    std::vector<double> spawnedAt;
    // The first minion is already there, so only growth beyond one is noted. Two arriving in the
    // same frame would give a single entry and fail the count of three.
    std::size_t seen = 1;
    // Two seconds are watched although three gaps of a quarter second need only 0.75, so a fifth
    // minion would have time to appear.
    for (int i = 0; i < 240; ++i) {
        step();
        if (battle->listEnemy().size() > seen) spawnedAt.push_back(i / 120.0);
        seen = battle->listEnemy().size();
        EXPECT_LE(seen, 4u);
    }
    ASSERT_EQ(spawnedAt.size(), 3u);
    // The tolerance is a little over two frames of 1/120 second.
    EXPECT_NEAR(spawnedAt[1] - spawnedAt[0], 0.25, 0.02);
    EXPECT_NEAR(spawnedAt[2] - spawnedAt[1], 0.25, 0.02);
    EXPECT_EQ(EnemyManager::instance()->listEnemy().size(), 4u);
    for (const auto& e : battle->listEnemy()) {
        EXPECT_LT(e->enemyAsset()->id, 100);
        // By where its figure is drawn: its point, or off it once the enemies have come to rest on one another.
        EXPECT_EQ(figureOrder(e.get()), GcBattle::enemySortingOrder(e->transform()->position().y + e->figureLift()));
    }
}

TEST_F(BattleFlow, NoMinionComesOnceTheBattleIsDecided) {
    GcBattle* battle = startBattle(0);
    ASSERT_NE(battle, nullptr);
    // Counts the spawn events themselves, so a minion that came and went between two checks would
    // still be noticed.
    struct Spawns : IEventListener<SpawnEnemy> {
        int count = 0;
        void OnEvent(SpawnEnemy) override { ++count; }
    } spawns;
    EventManager::AddListener<SpawnEnemy>(&spawns);
    // Works on a copy, because fallen heroes leave the battle's list while the loop is running.
    for (RHero* hero : std::vector<RHero*>(battle->listHero()))
        hero->heroBattleToon()->takeDamage(nullptr, DamageInfo::make(1e9, Elemental::None), EffectType::None);
    ASSERT_TRUE(battle->isEnd());
    // Three more minions at quarter-second gaps would all have come after 0.75 seconds.
    stepSeconds(0.9);
    EXPECT_EQ(spawns.count, 0) << "the minion routine would have brought three more in that time";
    EventManager::RemoveListener<SpawnEnemy>(&spawns);
}

TEST_F(BattleFlow, HeroesStandByRangeAndProfessionWithTheirDrawOrder) {
    // Ronin, Ronin, Vanguard, Ronin, all of one range: the party's order holds.
    GcBattle* battle = startBattle(0, {7, 12, 2, 13});
    ASSERT_NE(battle, nullptr);
    // The lower a hero stands, the further in front he is drawn: y of 0, -0.175 and -0.35 give the
    // orders 15, 16 and 17.
    const struct {
        float x, y;
        int order;
    } expected[] = {{0.5f, -0.175f, 16}, {1.0f, -0.35f, 17}, {1.5f, 0.0f, 15}, {2.0f, -0.175f, 16}};
    ASSERT_EQ(battle->listHero().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        HeroBattleToon* unit = battle->listHero()[i]->heroBattleToon();
        ASSERT_NE(unit, nullptr);
        // Local positions are compared, so the table holds wherever the party's parent stands in
        // the scene.
        EXPECT_NEAR(unit->transform()->localPosition().x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(unit->transform()->localPosition().y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(figureOrder(unit), expected[i].order) << i;
    }
}

// The enemy values fit a factor of -5: 0.5 becomes -2.5 and 1.5 becomes -7.5, whose even
// neighbours are -2 and -8. Rounding halves away from zero would give -3 for the first.
TEST_F(BattleFlow, SortingOrdersRoundHalvesToEven) {
    EXPECT_EQ(GcBattle::enemySortingOrder(0.5f), -2);
    EXPECT_EQ(GcBattle::enemySortingOrder(1.5f), -8);
    EXPECT_EQ(GcBattle::heroSortingOrder(-0.35f), 17);
}

TEST_F(BattleFlow, AWipedPartyLosesTheBoardBattleAndTheRun) {
    GcBattle* battle = startBattle(1001, {7});
    ASSERT_NE(battle, nullptr);
    fightOut(120);
    ASSERT_TRUE(battle->isEnd());
    EXPECT_EQ(battle->battleResult(), GameResult::Lose);
    // The battle drops its fallen heroes, while the player's list keeps them with 0 hp, so the two
    // lists must not be taken for one another.
    EXPECT_TRUE(battle->listHero().empty());
    EXPECT_EQ(player->listHero.front()->hp, 0);
    stepSeconds(1.1);
    EXPECT_EQ(run->gameResult(), GameResult::Lose);
    // The callback belongs to a victory. A lost board battle ends the run instead of going on with
    // the board.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(BattleFlow, ABoardBattleThatRunsOutOfTimeIsLost) {
    GcBattle* battle = startBattle(1001, {8}, 2);
    ASSERT_NE(battle, nullptr);
    // This stops 3.05 seconds after the battle came into play, with the two-second limit used up
    // but the time-out not yet due. The next 0.6 seconds carry it past that point.
    stepSeconds(0.55 + 2 + 0.5);
    EXPECT_TRUE(battle->isPlay()) << "the time-out comes a second after the timer shows 0";
    stepSeconds(0.6);
    EXPECT_TRUE(battle->isEnd());
    EXPECT_EQ(battle->battleResult(), GameResult::Lose);
}

TEST_F(BattleFlow, EveryUnitOfTheSceneGoesWithItWithoutCallingIntoItAfterwards) {
    GcBattle* battle = startBattle(101);
    ASSERT_NE(battle, nullptr);
    stepSeconds(2);
    // The scene goes in the middle of the fight: units, pools and listeners with it.
    engine::SceneManager::unloadSceneAsync(SceneTransition::SCENE_BATTLE);
    // The unloading is asynchronous, so frames have to pass before the battle and its units are
    // gone.
    stepSeconds(3);
    EXPECT_EQ(GcBattle::instance(), nullptr);
    EXPECT_FALSE(battleSceneLoaded());
    for (const auto& hero : player->listHero) EXPECT_EQ(hero->heroBattleToon(), nullptr);
    // Events the dead units listened to are raised again without them.
    OnHeroDieEvent::trigger({});
    OnEnemyDieEvent::trigger({}, {});
    stepSeconds(1);
}

// Destroying the object directly goes round the usual death by damage, so the battle gets no
// orderly notice that the enemy has left.
TEST_F(BattleFlow, AnEnemyDestroyedWhileListedIsPassedOverByEveryList) {
    GcBattle* battle = startBattle(101);
    ASSERT_NE(battle, nullptr);
    stepSeconds(2);
    ASSERT_FALSE(battle->listEnemy().empty());
    Enemy* gone = battle->listEnemy().back().get();
    engine::Object::destroy(gone->gameObject());
    stepSeconds(1);
    // The old pointer is only compared, never followed, as its object no longer exists.
    EXPECT_NE(battle->findEnemyAtMostLeft(), gone);
    // A single random draw could miss the destroyed enemy by luck, so twenty are made.
    for (int i = 0; i < 20; ++i) EXPECT_NE(battle->getRandomEnemy(), gone);
    // The fight must still reach an end with the destroyed enemy having been in the list.
    fightOut(60);
    EXPECT_TRUE(battle->isEnd());
}

// What a fight came to, and how far its enemies' figures were drawn off their points on the way.
struct FightRecord {
    // Stays None when the battle never starts, which the comparing test rejects before anything
    // else.
    GameResult result = GameResult::None;
    int frames = 0;
    std::vector<float> heroHp;
    // Every hit in the order it landed: who took it (the enemy's id, or the hero's place) and how much.
    std::vector<std::pair<int, std::int64_t>> enemyHits, heroHits;
    // The largest distance seen in any frame, whether up or down.
    float mostLift = 0;
    float mostHeroLift = 0;
    bool figuresFollowTheirLift = true;
};

// A battle world that a test can build by hand, so that one test can run two fights one after the
// other. Only the constructor and destructor run on their own; googletest never calls SetUp or
// TestBody on it. It also listens to the damage events to write down each hit.
class SpreadFight : public BattleFlow,
                    public IEventListener<OnEnemyTakeDamageEvent>,
                    public IEventListener<OnHeroTakeDamageEvent> {
public:
    // Pure virtual in googletest's base class, so it needs a body before the class can be
    // instantiated.
    void TestBody() override {}

    // Plays one fight to its end, or for at most 7200 frames, and returns what it noted. The
    // record keeps growing across calls, so each object is meant for one fight.
    FightRecord fight(int enemyId, const std::vector<int>& heroes, bool spread) {
        GcBattle* battle = startBattle(enemyId, heroes);
        if (!battle) return record_;
        // Both switches are set before the first measured frame, so the two fights compared differ
        // in them from the same point on.
        battle->spreadEnemyFigures = spread;
        battle->spreadHeroFigures = spread;
        EventRegister::StartEventListener<OnEnemyTakeDamageEvent>(this);
        EventRegister::StartEventListener<OnHeroTakeDamageEvent>(this);
        for (; record_.frames < 60 * 120 && !battle->isEnd(); ++record_.frames) {
            step();
            for (const auto& hero : player->listHero)
                if (const HeroBattleToon* unit = hero->heroBattleToon())
                    record_.mostHeroLift = std::max(record_.mostHeroLift, std::fabs(unit->figureLift()));
            for (const auto& e : battle->listEnemy()) {
                const Enemy* enemy = e.get();
                // An entry can outlive its enemy and then yields null.
                if (!enemy) continue;
                record_.mostLift = std::max(record_.mostLift, std::fabs(enemy->figureLift()));
                // The figure and its bars are drawn off the unit's aim point by its lift, and only by it.
                const float centre = enemy->centerPoint->position().y;
                const float figure = enemy->spineAnimation->transform()->position().y - centre - enemy->figureLift();
                const float bars = enemy->progressBar->transform()->position().y - centre - enemy->figureLift();
                // try_emplace stores the offsets only when the enemy is first seen. Every later
                // frame is compared with that first one, so slow drift shows up as well as a jump.
                auto [seen, first] = drawnOver_.try_emplace(enemy, figure, bars);
                if (!first && (std::fabs(seen->second.first - figure) > 1e-4f || std::fabs(seen->second.second - bars) > 1e-4f))
                    record_.figuresFollowTheirLift = false;
            }
        }
        EventRegister::StopEventListener<OnEnemyTakeDamageEvent>(this);
        EventRegister::StopEventListener<OnHeroTakeDamageEvent>(this);
        record_.result = battle->battleResult();
        // Read from the player's list, because the battle's own list loses the fallen and the
        // places would shift.
        for (const auto& hero : player->listHero) record_.heroHp.push_back(hero->hp);
        return record_;
    }

    void OnEvent(OnEnemyTakeDamageEvent e) override {
        if (e.damageData && e.enemy) record_.enemyHits.emplace_back(e.enemy->enemyAsset()->id, e.damageData->damage());
    }
    void OnEvent(OnHeroTakeDamageEvent e) override {
        if (!e.damageData) return;
        // Stays -1 when the unit hit belongs to no one in the party any more. The hit is still
        // recorded, so both fights keep their full sequence.
        int place = -1;
        for (std::size_t i = 0; i < player->listHero.size(); ++i)
            if (player->listHero[i]->heroBattleToon() == e.hero.get()) place = static_cast<int>(i);
        record_.heroHits.emplace_back(place, e.damageData->damage());
    }

private:
    FightRecord record_;
    std::map<const Enemy*, std::pair<float, float>> drawnOver_;
};

struct SpreadCase {
    const char* name;
    int enemyId;
    std::vector<int> heroes;
};

// googletest finds this by argument-dependent lookup and prints the name in failures instead of
// the struct's raw bytes.
void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }

// Not built on the battle fixture, since the test makes its own two worlds and a third would share
// the same static battle instance.
class FigureSpread : public ::testing::TestWithParam<SpreadCase> {};

// Enemies walk only along the battle line and their points are what ranges, blasts and shots see, and heroes
// part on their points only by their figures' breadth before growth: drawing the grown figures apart must leave
// every hit, its timing and the outcome as they were.
TEST_P(FigureSpread, DrawsCrowdedFiguresApartAndLeavesTheFightAsItWas) {
    FightRecord spread, drawnOnPoints;
    {
        // The block ends this world before the next begins, because both reach their battle
        // through the same static instance.
        SpreadFight world;
        spread = world.fight(GetParam().enemyId, GetParam().heroes, true);
    }
    {
        SpreadFight world;
        drawnOnPoints = world.fight(GetParam().enemyId, GetParam().heroes, false);
    }
    // Two fights that never ended would agree in everything, so this has to be settled before they
    // are compared.
    ASSERT_NE(spread.result, GameResult::None) << "the fight came to an end";
    EXPECT_GT(spread.mostLift, 0.3f) << "enemies came to rest on one another and were drawn apart";
    EXPECT_TRUE(spread.figuresFollowTheirLift);
    // Exactly 0 shows that the switch really turned the spreading off, and that two different
    // drawings are being compared.
    EXPECT_EQ(drawnOnPoints.mostLift, 0);
    EXPECT_EQ(drawnOnPoints.mostHeroLift, 0);
    // A hero on his own has nobody to be drawn apart from.
    if (GetParam().heroes.size() > 1) {
        EXPECT_GT(spread.mostHeroLift, 0.05f) << "heroes' grown figures were drawn apart";
    }
    EXPECT_EQ(spread.result, drawnOnPoints.result);
    // Frames, hp and hits are compared without tolerance, so the smallest influence of the drawing
    // on the fight shows up.
    EXPECT_EQ(spread.frames, drawnOnPoints.frames);
    EXPECT_EQ(spread.heroHp, drawnOnPoints.heroHp);
    EXPECT_EQ(spread.enemyHits, drawnOnPoints.enemyHits);
    EXPECT_EQ(spread.heroHits, drawnOnPoints.heroHits);
    EXPECT_FALSE(spread.enemyHits.empty());
}

// The generator's names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, FigureSpread,
                         ::testing::Values(SpreadCase{"FourMinions", 0, {6}}, SpreadCase{"EliteAndMinions", 101, {6, 8, 3, 10}}),
                         [](const ::testing::TestParamInfo<SpreadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
