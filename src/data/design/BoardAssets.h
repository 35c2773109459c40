#pragma once
// Design records of stages, rounds and the rewards of a run.
#include <map>
#include <string>
#include <vector>

#include "src/core/events/TileEvent.h"
#include "src/core/components/MinMaxInt.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/RewardTypeInGame.h"
#include "src/data/design/ValueFormations.h"

namespace game {

struct RoundAsset {
    // The battle ground to load.
    int idBattleMap = 0;
    std::string bg;
    std::string wall;
    std::string connector;
    // Template of an empty tile.
    std::string emptyPrefab;
    std::vector<std::string> floor;
    std::vector<std::string> decor;
    bool roundBoss = false;
    // Enemy id of the boss.
    int boss = 0;
    std::vector<int> listElite;
    std::vector<int> listMinion;
    std::vector<TileEvent> listTileEvent;
};

struct StageAchievementAsset : IdAsset {
    std::string bgStage;
    std::string previewStage;
    // Rewards by achievement step (a wave number).
    std::map<int, ListPackageItem> mapReward;
};

struct StageAsset {
    std::string displayName;
    std::vector<RoundAsset> listRoundAsset;
    std::vector<PackageItem> listReward;
    StageAchievementAsset stageAchievementAsset;
};

// One per stage id, for the travel list of stages.
struct LevelAsset : IdAsset {
    bool isHidden = false;
    int block = 0;
    int col = 0;
    int colHeight = 0;
    // The stage picture shown once the stage is reached.
    std::string imageId;
    LevelState state = LevelState::Normal;
    PackageItem reward;
};

struct WaveRewardAsset {
    int requiredWave = 0;
    int bossId = 0;
    PackageItem reward;
};

struct ListWaveRewardAsset {
    std::vector<WaveRewardAsset> listAsset;
};

struct RewardInGameAsset {
    RewardTypeInGame rewardTypeInGame = RewardTypeInGame::Diamond;
    bool randomAmount = false;
    int amount = 0;
    MinMaxInt rangedAmount;
    std::string imageReward;
    ValueFormation formation;
};

}  // namespace game
