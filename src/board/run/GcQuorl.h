#pragma once
// The controller of one run on the dice board, the game-play scene's singleton (the newest one wins). It
// builds the board of the chosen stage, keeps the run's game clock (engine delta x game speed, standing
// still while paused), offers waits in game time, and ends the run with a result.
//
//     GcQuorl::instance()->wait(0.25f, [] { ... });        // an action 0.25 s of game time later
//     co_await run->waitWhileBusy();                          // in a routine: hold while the run is paused
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/core/events/GameResult.h"
#include "src/core/events/TileEvent.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class Player;
class StageMap;
struct RoundAsset;
struct StageAsset;

class GcQuorl : public SingletonBehaviour<GcQuorl> {
public:
    static constexpr double kClockStartDelay = 1.0;
    static constexpr float kResultDelay = 1.0f;

    // Settings the scene may give.
    bool testMap = false;
    int mapForTest = 1;
    int roundForTest = 0;
    bool testHero = false;
    std::vector<int> listHeroForTest;
    bool testTile = false;
    TileEvent tileEventForTest = TileEvent::None;
    int enemyForTest = 0;
    bool hasSceneRollingDice = true;
    // The run's main player, set by the scene.
    engine::Ref<Player> mainPlayer;

    using FrameAction = std::function<void()>;
    // Per-frame actions (units, projectiles, the HUD), raised once per run-clock frame after it advanced.
    engine::ListenerList<FrameAction>& onGameFrame() { return onGameFrame_; }

    void awake() override;
    void start() override;

    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    bool isPaused() const { return *paused_; }
    int mapId() const { return mapId_; }
    const StageAsset* stageAsset() const { return stageAsset_; }
    // Defined beside the board, with its loading.
    StageMap* stageMap() const;
    Player* player() const;
    GameResult gameResult() const { return gameResult_; }
    const std::map<Grade, int>& mapHeroCountWithGrade() const { return mapHeroCountWithGrade_; }
    const std::map<Grade, int>& mapMagicCardCountWithGrade() const { return mapMagicCardCountWithGrade_; }
    // The design of the reached round; null while there is no board.
    const RoundAsset* roundAsset() const;

    // Completes on the first frame at which time() is past its start time + seconds.
    engine::Routine wait(float seconds);
    // Runs action (if any) after seconds of game time, on this controller.
    void wait(float seconds, std::function<void()> action);
    // Holds while paused, then runs onComplete; the caller starts it on its own object.
    engine::Routine coroutineWait(std::function<void()> onComplete);
    // Holds a routine while the run is paused; one wait shared by every task.
    const engine::WaitAwaiter& waitWhileBusy() const { return waitWhileBusy_; }
    const engine::WaitAwaiter& waitWhilePausing() const { return waitWhileBusy_; }

    // Set the flag, then raise OnGameplayPauseEvent. A flag, not a count: one resume undoes any pauses.
    void pause();
    void resume();

    void endGame(GameResult gameResult);
    void showPopupResult(GameResult gameResult);
    void quitGame();
    // The share of the stage completed, from 0 to 1.
    float getCompletePercent() const;
    // rounds before the reached one count whole, the reached one by its walked tiles; clamped to 1.
    static float completeShare(int roundCount, int reachedRound, int walkedTiles, int tilesInRound);
    bool showEnemyForTest() const { return testTile && tileEventForTest == TileEvent::Elite; }
    void disableRoundTesting() { roundForTest = roundForTest < 0 ? roundForTest : -roundForTest; }

private:
    static engine::Routine runStart(GcQuorl* self);
    static engine::Routine coroutineLifetime(GcQuorl* self);
    static engine::Routine coroutineWaitAction(GcQuorl* self, float seconds, std::function<void()> action);
    static engine::Routine waitUntil(engine::Ref<GcQuorl> self, float seconds);
    static engine::Routine holdThen(engine::Ref<GcQuorl> self, std::function<void()> onComplete);
    void prepareRun();
    void loadStageMap();

    float time_ = 0;
    float deltaTime_ = 0;
    engine::ListenerList<FrameAction> onGameFrame_;
    // Shared with the wait below, which may outlive the controller inside another object's routine.
    std::shared_ptr<bool> paused_ = std::make_shared<bool>(false);
    int mapId_ = 0;
    const StageAsset* stageAsset_ = nullptr;
    engine::Ref<StageMap> stageMap_;
    GameResult gameResult_ = GameResult::None;
    std::map<Grade, int> mapHeroCountWithGrade_;
    std::map<Grade, int> mapMagicCardCountWithGrade_;
    engine::WaitAwaiter waitWhileBusy_{engine::Wait{engine::WaitKind::While, 0, [paused = paused_] { return *paused; }}};
};

}  // namespace game
