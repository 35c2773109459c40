#pragma once
// The battle controller, the one of its battle scene: it starts a board or dungeon battle, places the
// party's heroes, brings the enemies in the pattern of the battle's kind, keeps the live lists that units,
// skills and the head-up display query, decides when the battle is won or lost, ends it once and hands the
// result back to the run. Each battle scene is built afresh, so each controller fights one battle.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "src/battle/BattleType.h"
#include "src/battle/core/BattleSpacing.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/GameResult.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/RcCallback.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/ProgressionEnums.h"

namespace game {

class Enemy;
class HeroBattleToon;
class Player;
class RHero;
class IStageProgress;
class Popup;

enum class GamePhase : int { None = 0, Defense = 1, Ended = 2 };

class GcBattle : public SingletonBehaviour<GcBattle>,
                 public IEventListener<OnEnemyDieEvent>,
                 public IEventListener<OnHeroDieEvent> {
public:
    static constexpr int BATTLE_DURATION = 120;
    static constexpr int kMaxEnemiesAlive = 4;
    static constexpr float kMinionDelay = 0.25f;
    static constexpr float kMinionDelayWithMainEnemy = 7.0f;
    static constexpr float kUiDelay = 0.55f;
    static constexpr float kEndDelay = 1.0f;
    static constexpr float kLoseHpDelay = 2.0f;
    static constexpr float kNextWaveDelay = 1.0f;
    static constexpr int kDarkMazeEnemies = 24;
    static constexpr int kDarkMazeWave = 4;
    static constexpr int kBossWave = 2;
    static constexpr float kDarkMazeSeconds = 90;
    static constexpr float kBossHuntSeconds = 30;
    static constexpr float kBossHuntBonusSeconds = 5;

    // Set by the scene builder.
    engine::Transform* heroContainer = nullptr;
    engine::Transform* enemyContainer = nullptr;
    // Enemies that come to rest on one spot have their figures drawn apart; off, each is drawn on its point.
    // Either way they stand and fight where their walk put them.
    bool spreadEnemyFigures = true;
    // Heroes part on their points by their figures' breadth; drawn larger than that, their figures part the
    // rest of the way. Off, each hero's figure is drawn on its point.
    bool spreadHeroFigures = true;

    // The board's way into a battle: loads the battle scene on top of the board behind the fade and starts
    // the battle in it once it is there.
    static void fight(int enemyId, std::function<void()> callback, bool isBattleEvent, int timeBattle,
                      BattleType battleType);

    void initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent, int timeBattle,
                       BattleType battleType);
    // callback is neither kept nor run.
    void initBattleDungeon(int level, DungeonType dungeonType, const MagicCardBuff& magicCardBuff,
                           std::function<void()> callback);

    bool doesHeroExist() const { return !listHero_.empty(); }
    bool doesEnemyExist() const;
    Enemy* findEnemyAtMostLeft() const;
    HeroBattleToon* findHeroAtMostRight() const;
    // 999 when either side has no one.
    float findCenterBattlePosX() const;
    Enemy* getRandomEnemy() const;
    void removeEnemyToList(Enemy* enemy);
    void removeHeroToList(RHero* hero);
    void setGamePhase(GamePhase gamePhase) { gamePhase_ = gamePhase; }
    void spawnEnemyMinion(RcCallback<bool> rcCallback, float delay);

    void checkWinBattle();
    void endBattle(bool isWin);

    const std::vector<RHero*>& listHero() const { return listHero_; }
    const std::vector<engine::Ref<Enemy>>& listEnemy() const { return listEnemy_; }
    Enemy* mainEnemy() const;
    BattleType battleType() const { return battleType_; }
    DungeonType dungeonType() const { return dungeonType_; }
    GamePhase gamePhase() const { return gamePhase_; }
    bool isPlay() const { return gamePhase_ == GamePhase::Defense; }
    bool isEnd() const { return gamePhase_ == GamePhase::Ended; }
    bool isFighting() const { return isPlay(); }
    // Win or Lose once the battle has ended, None before.
    GameResult battleResult() const { return battleResult_; }
    const std::vector<RHero*>& listHeroBeforeBattleEvent() const { return listHeroBeforeBattleEvent_; }
    int enemyId() const { return enemyId_; }
    int level() const { return level_; }
    int spawnedCount() const { return spawnedCount_; }
    int deadEnemyCount() const { return deadEnemyCount_; }
    Player* player() const;
    const IStageProgress* stageProgress() const;
    float time() const;
    float deltaTime() const;

    void OnEvent(OnEnemyDieEvent e) override;
    void OnEvent(OnHeroDieEvent e) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Sorting orders of battle sprites by their height: enemies -Round(5y), board heroes 15 - Round(5y).
    static int enemySortingOrder(float y);
    static int heroSortingOrder(float y);
    // The id filters of the draws: minions below 100, elites 101 to 999, bosses above 1000.
    static bool isMinionId(int id) { return id < 100; }
    static bool isEliteId(int id) { return id >= 101 && id <= 999; }
    static bool isBossId(int id) { return id > 1000; }

private:
    static engine::Routine enterBattle(int enemyId, std::function<void()> callback, bool isBattleEvent,
                                       int timeBattle, BattleType battleType);
    static engine::Routine spawnEnemyMinionCoroutine(GcBattle* self, RcCallback<bool> rcCallback, float delay);
    static engine::Routine coroutineSpawnEnemyInDungeon(GcBattle* self);
    static engine::Routine delayedBoardEnd(GcBattle* self, bool isWin);

    void spawnHero();
    void spawnHeroDungeon();
    void spawnEnemyByBattleType();
    void spawnEnemy();
    Enemy* spawnEnemyById(int id);
    void initUIByBatttleType(int timeBattle);
    bool canSpawnNextWave() const;
    bool hasLiveEnemy() const;
    int liveEnemyCount() const;
    void spawnEnemyInDungeon(int n);
    int pickEnemyIdByFilter(bool (*predicate)(int)) const;
    engine::Vector3 screenToWorld(float fx, float fy) const;
    HeroBattleToon* placeHero(RHero* hero, engine::Transform* parent, engine::Vector3 localPosition);
    void playEndBattleAnimations(bool isWin);
    void finishBoardBattle(bool isWin);
    void handlingBattleWin();
    void handlingWinFightForSurvival();
    void handlingBattleLose();
    void switchBackToBoard(std::function<void()> onSwitch);
    void queueVictory(int multiplier, bool isCanvasGlobal);
    void keepSpacing();
    // The windows that follow a battle stand a level above it: these are defined beside them.
    static Popup* openMecenaryRevival(std::vector<std::shared_ptr<RHero>> fallen);
    static void grantSurvivalWaveReward(int wave, std::function<void()> onDone);

    GamePhase gamePhase_ = GamePhase::None;
    GameResult battleResult_ = GameResult::None;
    std::vector<RHero*> listHero_;
    std::vector<engine::Ref<Enemy>> listEnemy_;
    engine::Ref<Enemy> mainEnemy_;
    BattleSpacing heroSpacing_;
    BattleSpacing heroFigureSpacing_{BattleSpacing::Moves::Figure};
    BattleSpacing enemySpacing_{BattleSpacing::Moves::Figure};
    std::vector<BattleSpacing::Member> spacingSide_;  // keepSpacing's scratch: a frame allocates nothing
    BattleType battleType_ = BattleType::None;
    std::vector<RHero*> listHeroBeforeBattleEvent_;
    std::function<void()> callback_;
    int enemyId_ = 0;
    RcCallback<bool> waitWhileEnemyFull_;
    DungeonType dungeonType_ = DungeonType::None;
    MagicCardBuff magicCardBuff_;
    int level_ = 0;
    int spawnedCount_ = 0;
    int deadEnemyCount_ = 0;
    engine::RoutineHandle dungeonWaveRoutine_;
};

}  // namespace game
