/*
 * Fills the design lists from their JSON files in the constructor and answers lookups by scanning
 * those lists. Heroes, enemies and relics come first, because stages and packages are checked
 * against their ids. The checks walk a parsed list and the raw records of its file side by side,
 * so that an error can point at the record at fault. The last step, validate, works on the
 * finished lists through the same lookups that other code uses.
 */
#include "src/data/design/PersistenceAsset.h"

#include <algorithm>
#include <set>

namespace game {
namespace {
using engine::DataFile;
using engine::DataRecord;

// Scans from the front and compares the field that keyOf picks. The result points into the vector
// itself, so it is tied to a position: after the hero list is sorted, an older pointer refers to
// whichever hero now stands in that place.
template <class T, class Key>
const T* findFirst(const std::vector<T>& list, Key key, auto keyOf) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& item) { return keyOf(item) == key; });
    return it == list.end() ? nullptr : &*it;
}

// Repeated ids collapse into one entry without notice, so uniqueness has to be checked on the
// list, not on this set.
template <class T>
std::set<int> idsOf(const std::vector<T>& list) {
    std::set<int> ids;
    for (const T& item : list) ids.insert(item.id);
    return ids;
}

// Ids are how every other record and every saved key names a record: two records with one id would
// make the second unreachable.
template <class T>
void requireUniqueIds(const DataFile& file, const std::vector<T>& list) {
    // The later record gets the blame: with ids 3, 5, 3 the third insert reports false and the
    // error goes to the record at index 2.
    std::set<int> seen;
    // The list must still be in file order here, since records[i] is taken to be the source of
    // list[i].
    const auto records = file.records();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!seen.insert(list[i].id).second) records[i].failField("id", "id " + std::to_string(list[i].id) + " is used twice");
}

// An empty id list passes. The field and file names serve only the error text.
void requireIds(const DataRecord& record, std::string_view field, const std::vector<int>& ids, const std::set<int>& known, std::string_view file) {
    for (int id : ids)
        if (!known.contains(id)) record.failField(field, "id " + std::to_string(id) + " is not in " + std::string(file));
}

// Rewards that name a hero or a relic must name one that exists; below 1 names none (a random one, or the
// key a daily row rolls).
void requireRewardItem(const DataRecord& record, const PackageItem& item, const std::set<int>& heroIds, const std::set<int>& relicIds) {
    if (item.itemId <= 0) return;
    // Only the two fragment kinds are looked up; for other reward types itemId is left as read.
    if (item.rewardType == RewardType::HeroFragment && !heroIds.contains(item.itemId))
        record.failField("itemId", "hero " + std::to_string(item.itemId) + " is not in heroes.json");
    if (item.rewardType == RewardType::RelicFragment && !relicIds.contains(item.itemId))
        record.failField("itemId", "relic " + std::to_string(item.itemId) + " is not in relics.json");
}

void requireRewardItems(const DataRecord& owner, std::string_view field, const std::vector<PackageItem>& items, const std::set<int>& heroIds,
                        const std::set<int>& relicIds) {
    // The items must have been parsed from this same field, so that records[i] and items[i] are
    // the same reward.
    const auto records = owner.records(field);
    for (std::size_t i = 0; i < items.size(); ++i) requireRewardItem(records[i], items[i], heroIds, relicIds);
}
}  // namespace

// If load throws, construction does not complete, so no half-filled object comes into being.
PersistenceAsset::PersistenceAsset() { load(); }

void PersistenceAsset::load() {
    // The file stays in a variable, unlike with readListFile, because requireUniqueIds needs its
    // records to name a bad one.
    const DataFile heroes = DataFile::open(Files::kHeroes);
    listHero = readRecords<HeroAsset>(heroes.records());
    requireUniqueIds(heroes, listHero);
    const DataFile enemies = DataFile::open(Files::kEnemies);
    listEnemy = readRecords<EnemyAsset>(enemies.records());
    requireUniqueIds(enemies, listEnemy);
    const DataFile relics = DataFile::open(Files::kRelics);
    listRelic = readRecords<RelicAsset>(relics.records());
    requireUniqueIds(relics, listRelic);
    // Taken after the three lists are complete and before the first record that refers to them.
    // The sets hold copies of the ids, not pointers into the lists.
    const std::set<int> heroIds = idsOf(listHero), enemyIds = idsOf(listEnemy), relicIds = idsOf(listRelic);

    listHeroTalent = readListFile<HeroTalentAsset>(Files::kHeroTalents);
    listEnemySkill = readListFile<EnemySkillAsset>(Files::kEnemySkills);
    // This file is one record, not a list, so it is read from the root.
    elementalBuffAsset = readRecord<ElementalBuffAsset>(DataFile::open(Files::kElementalBuffs).root());
    listBuffFormationAsset = readListFile<BuffFormationAsset>(Files::kSynergies);

    const DataFile stages = DataFile::open(Files::kStages);
    for (const DataRecord& record : stages.records()) {
        // StageAsset has no id of its own, so the id is read separately from the same record and
        // kept beside it.
        StageEntry entry{readId(record), readRecord<StageAsset>(record)};
        const auto rounds = record.records("listRoundAsset");
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            // The raw round and the parsed round share the index i, which lets an error name the
            // exact round.
            const RoundAsset& round = entry.asset.listRoundAsset[i];
            // The boss id counts only when roundBoss is set; a round without a boss may leave any
            // number there. The braces wrap the single id in a list for requireIds.
            if (round.roundBoss) requireIds(rounds[i], "boss", {round.boss}, enemyIds, Files::kEnemies);
            requireIds(rounds[i], "listElite", round.listElite, enemyIds, Files::kEnemies);
            requireIds(rounds[i], "listMinion", round.listMinion, enemyIds, Files::kEnemies);
        }
        requireRewardItems(record, "listReward", entry.asset.listReward, heroIds, relicIds);
        // The entry is moved away here, so the checks that read it must come before this line.
        listStage.push_back(std::move(entry));
    }
    // Needs the whole list, so it runs after the loop, when a repeated id has already been added
    // but the load can still be stopped.
    requireUniqueIds(stages, listStage);
    const DataFile levels = DataFile::open(Files::kLevels);
    listLevel = readRecords<LevelAsset>(levels.records());
    requireUniqueIds(levels, listLevel);

    listRewardInGame = readListFile<RewardInGameAsset>(Files::kRewardsInGame);
    listBonusCard = readListFile<BonusCardAsset>(Files::kBonusCards);
    const DataFile magicCards = DataFile::open(Files::kMagicCards);
    listMagicCard = readRecords<MagicCardAsset>(magicCards.records());
    requireUniqueIds(magicCards, listMagicCard);
    listGem = readListFile<GemAsset>(Files::kGems);
    listWaveBonus = readListFile<WaveBonusAsset>(Files::kWaveBonuses);
    for (const DataRecord& record : DataFile::open(Files::kFates).records()) {
        FateAsset fate;
        // Read through the base type, so only the WaveBonusAsset fields are filled. A field added
        // to FateAsset would keep its default unless it is read here as well.
        fromData(record, static_cast<WaveBonusAsset&>(fate));
        listFate.push_back(fate);
    }
    listSpell = readListFile<SpellAsset>(Files::kSpells);
    listSpellTraining = readListFile<SpellTrainingAsset>(Files::kSpellTrainings);
    listEquipment = readListFile<EquipmentAsset>(Files::kEquipment);
    listAchievement = readListFile<AchievementAsset>(Files::kAchievements);
    listQuest = readListFile<QuestAsset>(Files::kQuests);
    listEventAttendance = readListFile<EventAttendanceAsset>(Files::kAttendance);
    listTalent = readListFile<TalentAsset>(Files::kTalents);
    listResearch = readListFile<ResearchAsset>(Files::kResearch);
    listSoulRitual.listAsset = readListFile<SoulRitualAsset>(Files::kSoulRituals);

    const DataFile packages = DataFile::open(Files::kPackages);
    const auto packageRecords = packages.records();
    // Packages carry no id, so their type takes its place and uniqueness is checked while reading.
    std::set<PackageType> packageTypes;
    for (const DataRecord& record : packageRecords) {
        ProductPackageAsset package = readRecord<ProductPackageAsset>(record);
        // Packages are found by type; a second one of a type could never be sold.
        if (!packageTypes.insert(package.packageType).second) record.failField("packageType", enumName(package.packageType) + " is used twice");
        requireRewardItems(record, "listPackage", package.listPackage, heroIds, relicIds);
        listProductPackage.push_back(std::move(package));
    }
    listDailyPackage = readListFile<PPA_DailyReward>(Files::kDailyPackages);
    listDailyShop = readListFile<DailyShopAsset>(Files::kDailyShop);
    // Must stay last: validate searches the hero, stage and level lists filled above.
    validate();
}

// What the progression modules take for granted of the content.
void PersistenceAsset::validate() const {
    // Stops at the lowest missing id: with heroes 1 to 6 and 8 to 20 present, the error names hero
    // 7. Ids above 20 are not required.
    for (int id = 1; id <= 20; ++id)
        if (!getHero(id))
            throw engine::DesignDataError(std::string(Files::kHeroes) + ": hero " + std::to_string(id) + " is missing: heroes 1 to 20 are every player's first heroes");
    // The check goes one way: each stage needs a level record with the same id, but a level
    // without a stage passes.
    for (const StageEntry& stage : listStage)
        if (!getLevel(stage.id))
            throw engine::DesignDataError(std::string(Files::kLevels) + ": stage " + std::to_string(stage.id) + " of stages.json has no level record");
}

const HeroAsset* PersistenceAsset::getHero(int id) const { return findFirst(listHero, id, [](const HeroAsset& a) { return a.id; }); }
const EnemyAsset* PersistenceAsset::getEnemy(int id) const { return findFirst(listEnemy, id, [](const EnemyAsset& a) { return a.id; }); }
const RelicAsset* PersistenceAsset::getRelic(int id) const { return findFirst(listRelic, id, [](const RelicAsset& a) { return a.id; }); }
// Level records use the id of their stage, so stage 5 is described by the level with id 5.
const LevelAsset* PersistenceAsset::getLevel(int stageId) const {
    return findFirst(listLevel, stageId, [](const LevelAsset& a) { return a.id; });
}
const MagicCardAsset* PersistenceAsset::getMagicCard(int id) const {
    return findFirst(listMagicCard, id, [](const MagicCardAsset& a) { return a.id; });
}

// Returns the asset inside the entry, so a caller who needs the id must keep the one asked for.
const StageAsset* PersistenceAsset::getStage(int stageId) const {
    const StageEntry* entry = findFirst(listStage, stageId, [](const StageEntry& e) { return e.id; });
    // The entry is tested first because a member's address must not be taken through a null
    // pointer.
    return entry ? &entry->asset : nullptr;
}

// Loading does not check cardId for repeats, so file order decides between two records with the
// same one.
const BonusCardAsset* PersistenceAsset::getBonusCard(BonusCardId cardId) const {
    return findFirst(listBonusCard, cardId, [](const BonusCardAsset& a) { return a.cardId; });
}
// At most one record can match, since load refuses a second package of the same type.
const ProductPackageAsset* PersistenceAsset::getPackage(PackageType type) const {
    return findFirst(listProductPackage, type, [](const ProductPackageAsset& a) { return a.packageType; });
}
const EventAttendanceAsset* PersistenceAsset::getAttendance(AttendanceType type) const {
    return findFirst(listEventAttendance, type, [](const EventAttendanceAsset& a) { return a.attendanceId; });
}
// Null when the design file has no achievement of this type, so callers have to test the result.
const AchievementAsset* PersistenceAsset::getAchievement(AchievementType type) const {
    return findFirst(listAchievement, type, [](const AchievementAsset& a) { return a.achievementType; });
}

}  // namespace game
