#pragma once
// What one play-through shares between the lobby, the run and the battle: the stage played, the game speed,
// the run's clock, the board camera's screen-to-world factor and the in-run coin price by grade.
#include <cstddef>
#include <functional>
#include <vector>

#include "src/data/stages/PlayMode.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/RcCallback.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/buffs/OuterBuff.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/design/UnitEnums.h"
#include "src/data/stages/StageInfo.h"

namespace game {

// A callable without arguments that returns a value.
template <class T>
using RcGetter = std::function<T()>;

class GameHelper {
public:
    GameHelper() = delete;

    static constexpr float kEffectEndNever = 10000000.0f;
    static constexpr int kSpeedBoostPermanentAfter = 9;

    static void setStageId(int stageId) { state().stageId = stageId; }
    static int stageId() { return state().stageId; }
    static PlayMode getPlayMode(int stageId) { return playModeOfStage(stageId); }

    // Stores stage index + 1 first, then spends the stage's stamina: enters the game on success, opens the
    // buy-stamina window on failure. The stored stage stays either way.
    static bool checkToEnterGameStage(int stageIndex);
    // The game-play scene, behind the standard fade.
    static void enterGame();
    // A dungeon's entry: one ticket of the dungeon's kind (by its id's thousands), then the game scene.
    // The caller has set the stage id; an id of no dungeon kind enters nothing.
    static bool checkToEnterGameDungeon(const StageInfo& stageInfo);

    // The buffs from outside the run: relics, talents, hero talents.
    static BuffHolder buildOutterBuff() { return OuterBuff::build(); }

    // Answers that do not depend on the stage or the enemy asked about.
    static const EnemySkillAsset* getEnemySkillAsset(EnemySkillType) { return nullptr; }
    static int getRandomBossId() { return 1; }
    static int getMaxDisplayRound(const StageAsset&) { return 1; }
    static int getTotalEnemyInStage(const StageAsset&) { return 0; }

    static PlayMode playMode() { return state().playMode; }
    static void setPlayMode(PlayMode mode) { state().playMode = mode; }
    static bool isModeDungeonEndless() { return state().isModeDungeonEndless; }
    static void setModeDungeonEndless(bool endless) { state().isModeDungeonEndless = endless; }

    // A wave's timetable: which enemy comes at which second, and how far the wave has got through it.
    struct EnemySpawningTime {
        int enemyId = 0;
        float time = 0;
    };
    struct WaveData {
        float startTime = 0;
        int nextSpawningIndex = 0;
        std::vector<EnemySpawningTime> listSpawningTime;

        void startNewWave(float startTime_) {
            startTime = startTime_;
            nextSpawningIndex = 0;
        }
        // Only while hasSpawnedAllEnemies() is false.
        const EnemySpawningTime& getNextStep() const { return listSpawningTime.at(static_cast<std::size_t>(nextSpawningIndex)); }
        bool hasSpawnedAllEnemies() const { return nextSpawningIndex < 0 || static_cast<std::size_t>(nextSpawningIndex) >= listSpawningTime.size(); }
    };

    // Keeps the speed before it, then raises OnTimeScaleChangedEvent.
    static void setTimeScale(float value);
    static void setLastTimeScale() { state().timeScale = state().lastTimeScale; }
    static float timeScale() { return state().timeScale; }
    static float lastTimeScale() { return state().lastTimeScale; }
    // The dice roll and the token walk never run slower than speed 1.
    static float getTimeScaleMathf() { return timeScale() < 1 ? 1.0f : timeScale(); }

    // The getters read the clock of the controller that set them; once it is gone they read 0.
    static void setTimeGetter(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter);
    static float time() { return state().timeGetter ? state().timeGetter() : 0.0f; }
    static float deltaTime() { return state().deltaTimeGetter ? state().deltaTimeGetter() : 0.0f; }
    // Getters that always read the current run clock (0 while no run is on), for records that keep one.
    static RcGetter<float> timeGetter() { return [] { return time(); }; }
    static RcGetter<float> deltaTimeGetter() { return [] { return deltaTime(); }; }
    // A negative duration never ends.
    static float getEffectEndTime(float duration) { return duration < 0 ? kEffectEndNever : time() + duration; }

    // World units per screen pixel of the main camera.
    static void calculateScreenToWorldFactor();
    static float screenToWorldFactor() { return state().screenToWorldFactor; }

    // The grade tables heroes are offered from; built once, never changed.
    static const WeightedRandomizer<Grade>& summonRateDefault();
    static const WeightedRandomizer<Grade>& summonRateAfterEpic();
    static const WeightedRandomizer<Grade>& summonRateAfterLegendary();
    static const WeightedRandomizer<Grade>& summonRateTower();
    static const WeightedRandomizer<Grade>& summonRateBossWorld();
    static const WeightedRandomizer<Grade>& summonRateHighGrade();
    // By the best grade in the run player's roster.
    static const WeightedRandomizer<Grade>& getGenericSummonRate(Grade highestGradeHero);

    // In-run coin price of a hero or card of a grade.
    static int getPrice(Grade grade);

    static int getSpeedBoostAppliedCount();
    static void increaseSpeedBoostAppliedCount();
    static bool isClaimedSpeedBoostPermanently() { return getSpeedBoostAppliedCount() > kSpeedBoostPermanentAfter; }

private:
    // Held by the running engine's world, so a fresh engine starts from these values.
    struct State {
        int stageId = 0;
        float timeScale = 1;
        float lastTimeScale = 1;
        RcGetter<float> timeGetter;
        RcGetter<float> deltaTimeGetter;
        float screenToWorldFactor = 0;
        PlayMode playMode = PlayMode::None;
        bool isModeDungeonEndless = false;
    };
    static State& state() { return GameServices::current().get<State>(); }
};

}  // namespace game
