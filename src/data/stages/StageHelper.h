#pragma once
// Progress through the adventure: the furthest unlocked stage, the selected stage, per-stage records and
// chests, and the table that cuts the stage sequence into maps (8 maps, 100 stages, of which the first
// 20 are playable).
#include <array>
#include <string>
#include <vector>

#include "src/data/design/TriState.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/resources/HelperSingleton.h"
#include "src/data/stages/StageInfo.h"
#include "src/data/stores/CurrentPick.h"

namespace game {

class StageHelper : public HelperSingleton<StageHelper>, public IHelperInit, public ICurrentPickHolder<StageHelper> {
public:
    static constexpr int kPlayableStageCount = 20;

    void init() override;
    void lateInit() override {}
    CurrentPick<StageHelper>& mCurrentPick() override { return mPick; }

    static const std::vector<StageMapInfo>& listMap();
    static StageInfo getStageInfo(int stageIndex);
    static int getStageIndexFromStageInfo(const StageInfo& stageInfo);

    static int totalStageCount() { return instance().mTotalStageCount; }
    static int reachedIndex() { return instance().mReachedIndex; }
    static int reachedNumber() { return reachedIndex() + 1; }
    static int currentStageIndex() { return instance().mPick.currentId(); }
    static bool isReachedToStage(int stageIndex) { return reachedIndex() >= stageIndex; }
    static bool isStageCompleted(int index) { return index < reachedIndex(); }
    static TriState getReachingState(int stageIndex);
    // Clamped to the playable stages, so a win of the last stage keeps it the stage to play.
    static void setReached(int index);
    static void setCurrentSelected(int index) { instance().mPick.setId(index); }

    static int getStageMaxPassedWaveNumber(int stageIndex);
    // Stored only when greater than the stored best.
    static void setStageMaxPassedWave(int stageIndex, int maxPassedWave);
    static int getStageDefenseTime(int stageIndex);
    static void setStageDefenseTime(int stageIndex, int seconds);
    static float getStageRetainedPercent(int stageIndex);
    static void setStageRetainedPercent(int stageIndex, float percent);

    // Chest key 0 is a stage node's chest, any other a wave of the stage achievement list.
    static bool isStageProgressionChestClaimed(int stageIndex, int chestIndex);
    static void setIsStageProgressionChestClaimed(int stageIndex, int chestIndex);
    static TriState getRewardChestState(int stageIndex, int chestIndex);
    static int getRewardAmount(const StageInfo& stageInfo) { return stageInfo.indexInMap * 100 + 100; }
    static std::array<int, 3> getListChestMilestone(int waveCount);
    // Text key of the difficulty label of the stage's position in its map.
    static std::string getStringStageDifficulty(int stageIndex);

    static int getCompleteGameCount();
    static void increaseCompleteGameCount();
    static int getLastPlayedStageIndex();
    static void setLastPlayedStageIndex(int stageIndex);

private:
    friend class HelperSingleton<StageHelper>;
    StageHelper() = default;

    CurrentPick<StageHelper> mPick;
    int mTotalStageCount = kPlayableStageCount;
    int mReachedIndex = 0;
};

}  // namespace game
