/*
 * Keeps one best result per dungeon in a shared level store and answers progress questions from
 * it. A dungeon's type number drives the rest: it picks the store slot, the thousand block of
 * stage and map ids, and the currency, so renumbering the type members shifts all three. Reward
 * lists are built from fixed tables, some scaled by level. First-reward claims and hero line-ups
 * are stored apart from the levels, under their own preference keys, and are saved as soon as they
 * are written.
 */
#include "src/data/dungeons/DungeonHelper.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/StartupState.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/format/JsonInt.h"

namespace game {
namespace {
using engine::PlayerPrefs;

int typeNumber(DungeonType type) { return static_cast<int>(type); }
}  // namespace

DungeonHelper::DungeonHelper() : mCleared({PrefKeyBuilder(PrefKeyRoot::DungeonClearedWave)}) {}

// The limit passed is the largest int, because the boss hunt keeps a score in this store where the
// other dungeons keep a stage number.
void DungeonHelper::init() { mCleared.init({}, std::numeric_limits<int>::max(), {PrefKeyBuilder(PrefKeyRoot::DungeonClearedWave)}); }

void DungeonHelper::lateInit() {
    if (const StartupState* script = StartupState::instance(); script && script->unlockAllStages) fakeUnlockAllDungeons();
}

// Each entry is the number of stages in one map, in map order. Both getStageInfo overloads walk
// this list, so adding an entry adds a map without touching them. The lists are static, so the
// returned reference stays valid.
const std::vector<int>& DungeonHelper::mapStageCounts(DungeonType type) {
    static const std::vector<int> tenStages{10};
    static const std::vector<int> oneStage{1};
    return type == DungeonType::BossHunt ? oneStage : tenStages;
}

// Goes through the validated setter, so a best result already above the total is kept: a boss hunt
// score of 40 is not lowered to its total of 1.
void DungeonHelper::fakeUnlockAllDungeons() {
    for (DungeonType type : {DungeonType::ChallengeGorge, DungeonType::DarkMaze, DungeonType::BossHunt}) {
        int total = 0;
        for (int count : mapStageCounts(type)) total += count;
        setClearedStageValidated(type, total);
    }
}

// The slot is the type number plus one, and setClearedStageValidated must use the same offset.
// Slots already saved would be read for the wrong dungeon if the offset changed.
int DungeonHelper::getMaxClearedStage(DungeonType type) { return clearedLevels().getLevel(typeNumber(type) + 1, 0); }

void DungeonHelper::setClearedStageValidated(DungeonType type, int waveId) {
    if (waveId > getMaxClearedStage(type)) clearedLevels().setLevel(typeNumber(type) + 1, waveId);
}

// stageIndex counts from 0 while the best result counts cleared stages, so the two are equal at
// the first stage not yet cleared. With a best of 3, indices 0 to 2 give State3, index 3 gives
// State2 and index 4 gives State1.
TriState DungeonHelper::getClearedState(DungeonType dungeonType, int stageIndex) {
    const int best = getMaxClearedStage(dungeonType);
    if (best < stageIndex) return TriState::State1;
    return best == stageIndex ? TriState::State2 : TriState::State3;
}

StageInfo DungeonHelper::getStageInfo(DungeonType dungeonType, int stageIndex) {
    const int base = typeNumber(dungeonType) * 1000;
    const auto& maps = mapStageCounts(dungeonType);
    // The stage id follows the index across all maps, while the map id set below follows the map
    // alone. Index 4 of type number 2 gives stage id 3005 and map id 3001.
    StageInfo info{stageIndex, base + 1001 + stageIndex, 0, 0, 0};
    int before = 0;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (stageIndex < before + maps[i]) {
            info.mapIndex = static_cast<int>(i);
            info.indexInMap = stageIndex - before;
            info.mapId = base + 1001 + info.mapIndex;
            return info;
        }
        // Subtracting the stages of the maps already passed turns the overall index into a
        // position inside the current map.
        before += maps[i];
    }
    // Past the last map, the map fields settle on the final map and its last stage, but stageIndex
    // and the stage id keep the requested value. Index 12 in a ten-stage dungeon has indexInMap 9
    // and an id ending in 013.
    info.mapIndex = static_cast<int>(maps.size()) - 1;
    info.indexInMap = maps.back() - 1;
    info.mapId = base + static_cast<int>(maps.size()) + 1000;
    return info;
}

// The inverse lookup: the stages of all earlier maps plus the position give the overall index, and
// the ids then follow the same formula as in the other overload.
StageInfo DungeonHelper::getStageInfo(DungeonType dungeonType, int mapIndex, int indexInMap) {
    const auto& maps = mapStageCounts(dungeonType);
    if (mapIndex < 0 || mapIndex >= static_cast<int>(maps.size())) return {};
    if (indexInMap < 0 || indexInMap >= maps[static_cast<std::size_t>(mapIndex)]) return {};
    int before = 0;
    for (int i = 0; i < mapIndex; ++i) before += maps[static_cast<std::size_t>(i)];
    const int base = typeNumber(dungeonType) * 1000;
    const int stageIndex = before + indexInMap;
    return {stageIndex, base + 1001 + stageIndex, mapIndex, indexInMap, base + 1001 + mapIndex};
}

DungeonType DungeonHelper::getDungeonType(int stageId) {
    // Undoes the id formula: 3005 / 1000 - 1 is 2. This holds for stage indices up to 998, since
    // index 999 would reach the next thousand.
    const int number = stageId / 1000 - 1;
    // Outside the three dungeons the division names no member.
    if (number < typeNumber(DungeonType::ChallengeGorge) || number > typeNumber(DungeonType::BossHunt)) return DungeonType::None;
    return static_cast<DungeonType>(number);
}

RewardType DungeonHelper::dungeonTypeToRewardType(DungeonType dungeonType) {
    switch (dungeonType) {
        case DungeonType::DarkMaze: return RewardType::MagicRune;
        case DungeonType::BossHunt: return RewardType::RedBean;
        default: return RewardType::Gold;
    }
}

// Relies on the ticket currencies standing in the same order as the dungeon types, nine places
// further on. Reordering either enum breaks the match without a compile error.
CurrencyType DungeonHelper::dungeonTypeToCurrency(DungeonType dungeonType) { return static_cast<CurrencyType>(typeNumber(dungeonType) + 9); }

int DungeonHelper::getValueDungeonTicket(DungeonType dungeonType) {
    switch (dungeonType) {
        case DungeonType::DarkMaze: return DarkMazeTicketResource::value();
        case DungeonType::BossHunt: return BossHuntTicketResource::value();
        default: return ChallengeGorgeTicketResource::value();
    }
}

const std::vector<PackageItem>& DungeonHelper::baseRewards(DungeonType dungeonType) {
    static const std::vector<PackageItem> gorge{{RewardType::Gold, 3000, 0}, {RewardType::TalentEnhancementStone, 20, 0}};
    static const std::vector<PackageItem> maze{{RewardType::Gold, 2000, 0}, {RewardType::NormalRelicChestKey, 3, 0}};
    static const std::vector<PackageItem> hunt{{RewardType::Gold, 3000, 0}, {RewardType::SummonTicket, 1, 0}};
    static const std::vector<PackageItem> none;
    switch (dungeonType) {
        case DungeonType::ChallengeGorge: return gorge;
        case DungeonType::DarkMaze: return maze;
        case DungeonType::BossHunt: return hunt;
        default: return none;
    }
}

std::vector<PackageItem> DungeonHelper::buildListPackageRewardDungeon(DungeonType dungeonType, int level) {
    std::vector<PackageItem> items;
    // The base tables are shared statics, so the level scaling below must work on copies;
    // otherwise each call would raise the next one's rewards.
    for (const PackageItem& item : baseRewards(dungeonType)) items.push_back(item.clone());
    // An unknown dungeon has an empty table, and the scaling below indexes items 0 and 1.
    if (items.size() < 2) return items;
    if (dungeonType == DungeonType::BossHunt) {
        // Boss hunt at level 3 gives 3000 + 300 gold and 3 summon tickets; the ticket count is
        // replaced, not added to. Dark maze scales only its gold, and the gorge keeps its base
        // amounts.
        items[0].addAmount(level * 100);
        items[1].amount = level;
    } else if (dungeonType == DungeonType::DarkMaze) {
        items[0].addAmount(level * 100);
    }
    return items;
}

PackageItem DungeonHelper::getFirstRewardDarkMazeDungeon(int level) {
    return level % 5 == 0 ? PackageItem(RewardType::SpecialRelicChestKey, 1, 0) : PackageItem(RewardType::NormalRelicChestKey, 3, 0);
}

bool DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(int level) { return PrefsArrayStore::GetBool(SaveKeys::dungeonFirstReward(level)); }

void DungeonHelper::setClaimedFirstRewardDarMazeDungeon(int level) {
    PrefsArrayStore::SetBool(SaveKeys::dungeonFirstReward(level), true);
    PrefsArrayStore::Save();
}

std::string DungeonHelper::getStringPopupIdDungeon(DungeonType dungeonType) {
    switch (dungeonType) {
        case DungeonType::ChallengeGorge: return "PopupDungeonChallengeGorge";
        case DungeonType::DarkMaze: return "PopupDungeonDarkMaze";
        case DungeonType::BossHunt: return "PopupDungeonBossHunt";
        default: return "";
    }
}

std::string DungeonHelper::getDungeonName(DungeonType dungeonType) { return "dungeon.name." + enumName(dungeonType); }

HeroicExplorerDungeonData DungeonHelper::getHeroicExplorerData(DungeonType dungeonType, int storageId) {
    const std::string key = SaveKeys::dungeonHeroicExplorers(enumName(dungeonType), storageId);
    const std::string text = PlayerPrefs::getString(key, "");
    if (text.empty()) return {};
    // The length is checked before parsing, so an oversized record costs no parse. Exactly
    // kMaxTextBytes is still accepted.
    if (text.size() > HeroicExplorerDungeonData::kMaxTextBytes) {
        engine::Debug::logError("DungeonHelper: " + key + " holds " + std::to_string(text.size()) + " bytes, more than the " +
                                std::to_string(HeroicExplorerDungeonData::kMaxTextBytes) + " allowed; it reads as an empty line-up");
        return {};
    }
    try {
        const auto json = nlohmann::json::parse(text);
        std::vector<int> ids;
        // A missing list makes at() throw, which ends in the handler below. An exception on one id
        // discards the whole line-up, so callers never get a partial one.
        for (const auto& id : json.at("listHeroicExplorerId")) ids.push_back(jsonInt(id));
        return {ids};
    } catch (const std::exception& e) {
        engine::Debug::logError("DungeonHelper: " + key + " cannot be read (" + e.what() + "); it reads as an empty line-up");
        return {};
    }
}

// Replaces the whole stored line-up. The key and the field name must match those in
// getHeroicExplorerData, and the key contains the type's member name, so renaming a member cuts
// off line-ups already saved.
void DungeonHelper::setListHeroicExplorerId(DungeonType dungeonType, int storageId, const std::vector<int>& listHeroicExplorerId) {
    const nlohmann::json json{{"listHeroicExplorerId", listHeroicExplorerId}};
    PlayerPrefs::setString(SaveKeys::dungeonHeroicExplorers(enumName(dungeonType), storageId), json.dump());
    PrefsArrayStore::Save();
}

}  // namespace game
