#pragma once
// Progress in the three dungeons: the best cleared level (the best score for the boss hunt), the stage
// numbering (type x 1000 + 1001 + index), base and first rewards, and the hero line-ups saved per
// dungeon (heroic explorers).
#include <string>
#include <vector>

#include "src/data/design/CurrencyType.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/TriState.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/resources/HelperSingleton.h"
#include "src/data/stages/StageInfo.h"

namespace game {

struct HeroicExplorerDungeonData {
    // A line-up of a few hero ids is some tens of bytes; a longer stored text is not one.
    static constexpr std::size_t kMaxTextBytes = 4096;

    std::vector<int> listHeroicExplorerId;
};

class DungeonHelper : public HelperSingleton<DungeonHelper>, public IHelperInit {
public:
    void init() override;
    void lateInit() override;

    static LevelHelper& clearedLevels() { return instance().mCleared; }
    static const std::vector<int>& mapStageCounts(DungeonType type);
    static void fakeUnlockAllDungeons();

    static int getMaxClearedStage(DungeonType type);
    // Stored only when greater than the best so far.
    static void setClearedStageValidated(DungeonType type, int waveId);
    static TriState getClearedState(DungeonType dungeonType, int stageIndex);
    static bool isReachedToStage(DungeonType dungeonType, int stageIndex) { return stageIndex < getMaxClearedStage(dungeonType); }
    static StageInfo getStageInfo(DungeonType dungeonType, int stageIndex);
    // All fields 0 for a position outside the dungeon's maps.
    static StageInfo getStageInfo(DungeonType dungeonType, int mapIndex, int indexInMap);
    // None for a stage id outside the three dungeons.
    static DungeonType getDungeonType(int stageId);
    static RewardType dungeonTypeToRewardType(DungeonType dungeonType);
    static CurrencyType dungeonTypeToCurrency(DungeonType dungeonType);
    static int getValueDungeonTicket(DungeonType dungeonType);

    static const std::vector<PackageItem>& baseRewards(DungeonType dungeonType);
    static std::vector<PackageItem> buildListPackageRewardDungeon(DungeonType dungeonType, int level);
    static PackageItem getFirstRewardDarkMazeDungeon(int level);
    static bool isClaimedFirstRewardDarkMazeDungeon(int level);
    static void setClaimedFirstRewardDarMazeDungeon(int level);

    static std::string getStringPopupIdDungeon(DungeonType dungeonType);
    // Text key of the name format; its one argument is the type's member name.
    static std::string getDungeonName(DungeonType dungeonType);
    static int getPlayingDungeonWave() { return 0; }
    static int getTimeDungeonBestScore() { return getMaxClearedStage(DungeonType::BossHunt); }

    // A missing, empty or unreadable record reads as an empty list (an unreadable one is logged).
    static HeroicExplorerDungeonData getHeroicExplorerData(DungeonType dungeonType, int storageId);
    static std::vector<int> getListHeroicExplorerId(DungeonType dungeonType, int storageId) {
        return getHeroicExplorerData(dungeonType, storageId).listHeroicExplorerId;
    }
    static void setListHeroicExplorerId(DungeonType dungeonType, int storageId, const std::vector<int>& listHeroicExplorerId);

private:
    friend class HelperSingleton<DungeonHelper>;
    DungeonHelper();

    LevelHelper mCleared;
};

}  // namespace game
