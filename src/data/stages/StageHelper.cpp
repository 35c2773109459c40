/*
 * Tracks how far the player has come through the stages and what was achieved in each. The reached
 * index is held in the instance, loaded by init and moved by setReached, and the stage and chest
 * states are derived by comparing with it. Per-stage records (best wave, defense time, retained
 * percent, claimed chests) have no fields and go straight to the preferences under keys built from
 * the stage index. A separate group of functions converts between a running stage index and a
 * place on a map.
 */
#include "src/data/stages/StageHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/StartupState.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {
namespace {
using engine::PlayerPrefs;

// Saves on every call, so each setter built on it costs a save.
void storeInt(const std::string& key, int value) {
    PlayerPrefs::setInt(key, value);
    PrefsArrayStore::Save();
}
}  // namespace

const std::vector<StageMapInfo>& StageHelper::listMap() {
    // The order and the counts fix which stage index belongs to which map: changing a count shifts
    // all later maps. The counts add up to 100.
    static const std::vector<StageMapInfo> maps{{"stage.map.1", 15}, {"stage.map.2", 13}, {"stage.map.3", 8},  {"stage.map.4", 12},
                                                {"stage.map.5", 14}, {"stage.map.6", 10}, {"stage.map.7", 15}, {"stage.map.8", 13}};
    return maps;
}

void StageHelper::init() {
    // The stage builder is itself built with no suffix, so the pick's key ends in the infix.
    PrefKeyBuilder stageKey(PrefKeyRoot::StageHelper);
    stageKey.init({});
    mPick.init(0, nullptr, {stageKey});
    mTotalStageCount = kPlayableStageCount;
    mReachedIndex = PlayerPrefs::getInt(std::string(SaveKeys::kStageReachedIndex), 0);
    // Sets the last stage as reached in memory only; the stored progress is not touched here. A
    // missing StartupState leaves the loaded index alone.
    if (const StartupState* script = StartupState::instance(); script && script->unlockAllStages) mReachedIndex = mTotalStageCount - 1;
}

StageInfo StageHelper::getStageInfo(int stageIndex) {
    const auto& maps = listMap();
    StageInfo info{stageIndex, stageIndex + 1, 0, 0, 0};
    // Number of stages in the maps already passed. For stageIndex 30 the first two maps take 28,
    // so it falls in the third: mapIndex 2, mapId 3, indexInMap 2.
    int before = 0;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // A negative index passes this test at the first map and gives a negative indexInMap.
        if (stageIndex < before + maps[i].stageCount) {
            info.mapIndex = static_cast<int>(i);
            info.mapId = info.mapIndex + 1;
            info.indexInMap = stageIndex - before;
            return info;
        }
        before += maps[i].stageCount;
    }
    // Past the last map the place is pinned to the final stage of the last map, while the info
    // keeps the index that was asked for.
    info.mapIndex = static_cast<int>(maps.size()) - 1;
    info.mapId = static_cast<int>(maps.size());
    info.indexInMap = maps.back().stageCount - 1;
    return info;
}

// The reverse of getStageInfo, using only mapIndex and indexInMap: 2 and 2 give 15 + 13 + 2 = 30.
// A place that is on no map gives the total, 100, which is one past the last valid index.
int StageHelper::getStageIndexFromStageInfo(const StageInfo& stageInfo) {
    const auto& maps = listMap();
    int before = 0, total = 0;
    for (const StageMapInfo& map : maps) total += map.stageCount;
    if (stageInfo.mapIndex < 0 || stageInfo.mapIndex >= static_cast<int>(maps.size())) return total;
    for (int i = 0; i < stageInfo.mapIndex; ++i) before += maps[static_cast<std::size_t>(i)].stageCount;
    const int count = maps[static_cast<std::size_t>(stageInfo.mapIndex)].stageCount;
    if (stageInfo.indexInMap < 0 || stageInfo.indexInMap >= count) return total;
    return before + stageInfo.indexInMap;
}

TriState StageHelper::getReachingState(int stageIndex) {
    // State1 is a stage not reached yet, State2 the one the player stands at, State3 one already
    // behind.
    if (stageIndex > reachedIndex()) return TriState::State1;
    return stageIndex == reachedIndex() ? TriState::State2 : TriState::State3;
}

void StageHelper::setReached(int index) {
    // std::clamp needs its lower bound not above the upper, so the total must be at least 1, which
    // init provides for. A lower index than the current one is accepted and moves progress back.
    index = std::clamp(index, 0, totalStageCount() - 1);
    instance().mReachedIndex = index;
    // The picked stage follows progress, so reaching a stage also selects it.
    instance().mPick.setId(index);
    storeInt(std::string(SaveKeys::kStageReachedIndex), index);
}

int StageHelper::getStageMaxPassedWaveNumber(int stageIndex) { return PlayerPrefs::getInt(SaveKeys::stageBestWave(stageIndex), 0); }

void StageHelper::setStageMaxPassedWave(int stageIndex, int maxPassedWave) {
    // Only a better result is written; an equal or lower wave causes no save.
    if (maxPassedWave > getStageMaxPassedWaveNumber(stageIndex)) storeInt(SaveKeys::stageBestWave(stageIndex), maxPassedWave);
}

int StageHelper::getStageDefenseTime(int stageIndex) { return PlayerPrefs::getInt(SaveKeys::stageDefenseTime(stageIndex), 0); }
// Unlike the best wave, this overwrites whatever was stored, better or not.
void StageHelper::setStageDefenseTime(int stageIndex, int seconds) { storeInt(SaveKeys::stageDefenseTime(stageIndex), seconds); }
float StageHelper::getStageRetainedPercent(int stageIndex) { return PlayerPrefs::getFloat(SaveKeys::stageRetainedPercent(stageIndex), 0.0f); }

void StageHelper::setStageRetainedPercent(int stageIndex, float percent) {
    PlayerPrefs::setFloat(SaveKeys::stageRetainedPercent(stageIndex), percent);
    PrefsArrayStore::Save();
}

bool StageHelper::isStageProgressionChestClaimed(int stageIndex, int chestIndex) {
    return PrefsArrayStore::GetBool(SaveKeys::stageChestClaimed(stageIndex, chestIndex));
}

void StageHelper::setIsStageProgressionChestClaimed(int stageIndex, int chestIndex) {
    // Claims go one way: no method here sets the flag back to false.
    PrefsArrayStore::SetBool(SaveKeys::stageChestClaimed(stageIndex, chestIndex), true);
    PrefsArrayStore::Save();
}

TriState StageHelper::getRewardChestState(int stageIndex, int chestIndex) {
    // A stage counts as passed only when the reached index lies beyond it. With 5 reached, chests
    // of stage 5 are still State1, while those of stage 4 are State2, or State3 once claimed.
    if (stageIndex >= reachedIndex()) return TriState::State1;
    return isStageProgressionChestClaimed(stageIndex, chestIndex) ? TriState::State3 : TriState::State2;
}

std::array<int, 3> StageHelper::getListChestMilestone(int waveCount) {
    // For 20 waves the formula below would give 7 and 14; this case keeps the round steps 5 and
    // 10.
    if (waveCount == 20 || waveCount == 15) return {5, 10, waveCount};
    const float n = static_cast<float>(waveCount);
    // Thirds rounded up: 10 waves give 4, 7 and 10. Very short stages repeat a milestone, as 1
    // wave gives 1, 1 and 1.
    return {static_cast<int>(std::ceil(n / 3.0f)), static_cast<int>(std::ceil(2.0f * n / 3.0f)), waveCount};
}

std::string StageHelper::getStringStageDifficulty(int stageIndex) {
    const int position = getStageInfo(stageIndex).indexInMap;
    // Returns a text key, not the words to show. Stage index 30 has position 2 in its map and
    // gives "stage.difficulty.2"; positions outside 0 to 6 share one key.
    return position >= 0 && position <= 6 ? "stage.difficulty." + std::to_string(position) : std::string("stage.difficulty.other");
}

int StageHelper::getCompleteGameCount() { return PlayerPrefs::getInt(std::string(SaveKeys::kStageCompleteGameCount), 0); }
// Reads the stored count, adds one without passing the int limit, and saves.
void StageHelper::increaseCompleteGameCount() { storeInt(std::string(SaveKeys::kStageCompleteGameCount), addClamped(getCompleteGameCount(), 1)); }
int StageHelper::getLastPlayedStageIndex() { return PlayerPrefs::getInt(std::string(SaveKeys::kStageLastPlayedIndex), 0); }
void StageHelper::setLastPlayedStageIndex(int stageIndex) { storeInt(std::string(SaveKeys::kStageLastPlayedIndex), stageIndex); }

}  // namespace game
