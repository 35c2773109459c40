#pragma once
// Reads the design records from their JSON form: one object per record, fields by name, enumerations by
// member name, dictionaries as objects keyed by member name or by decimal integer. A missing required
// field, a value of the wrong type or an unknown name is a DesignDataError that names the file, the
// record and the field; so is a number outside the range the game plays with (the table at the top of
// AssetReader.cpp). Pictures, templates and descriptions may be left out (read as empty); numbers, ids and
// enumerations the game computes with are required.
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/DesignData.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/data/design/UnitAssets.h"

namespace game {

// The member of E whose declared name is `name`.
template <class E>
std::optional<E> enumFromName(std::string_view name) {
    const auto& names = EnumNameList<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
E readEnum(const engine::DataRecord& record, std::string_view field) {
    const std::string name = record.required<std::string>(field);
    if (auto value = enumFromName<E>(name)) return *value;
    record.failField(field, "\"" + name + "\" is not a member name");
}

template <class E>
E readEnumOr(const engine::DataRecord& record, std::string_view field, E fallback) {
    return record.has(field) ? readEnum<E>(record, field) : fallback;
}

// A record's "id": required, and within the range of ids.
int readId(const engine::DataRecord& r);

void fromData(const engine::DataRecord& r, ValueFormation& out);
void fromData(const engine::DataRecord& r, ValueFormationLong& out);
void fromData(const engine::DataRecord& r, ValueIncrement& out);
void fromData(const engine::DataRecord& r, StringFormation& out);
void fromData(const engine::DataRecord& r, StringFormationLong& out);
void fromData(const engine::DataRecord& r, StringValueIncrement& out);
void fromData(const engine::DataRecord& r, BuffValue& out);
void fromData(const engine::DataRecord& r, BuffTarget& out);
void fromData(const engine::DataRecord& r, BuffFormation& out);
void fromData(const engine::DataRecord& r, BuffCondition& out);
void fromData(const engine::DataRecord& r, StringBuffIncrement& out);
void fromData(const engine::DataRecord& r, ListBuffFormation& out);
void fromData(const engine::DataRecord& r, MinMaxInt& out);
void fromData(const engine::DataRecord& r, PackageItem& out);
void fromData(const engine::DataRecord& r, ListPackageItem& out);
void fromData(const engine::DataRecord& r, PackagePricing& out);
void fromData(const engine::DataRecord& r, ProductPackageAsset& out);
void fromData(const engine::DataRecord& r, ListPackageItemAsset& out);
void fromData(const engine::DataRecord& r, PPA_DailyReward& out);
void fromData(const engine::DataRecord& r, PairPackageItemAsset& out);
void fromData(const engine::DataRecord& r, DailyShopAsset& out);
void fromData(const engine::DataRecord& r, EffectStat& out);
void fromData(const engine::DataRecord& r, HeroSkillAsset& out);
void fromData(const engine::DataRecord& r, HeroAsset& out);
void fromData(const engine::DataRecord& r, HeroTalentAsset& out);
void fromData(const engine::DataRecord& r, EnemyAsset& out);
void fromData(const engine::DataRecord& r, EnemySkillAsset& out);
void fromData(const engine::DataRecord& r, ElementalValueBuff& out);
void fromData(const engine::DataRecord& r, ElementalBuff& out);
void fromData(const engine::DataRecord& r, ElementalBuffAsset& out);
void fromData(const engine::DataRecord& r, BuffFormationAsset& out);
void fromData(const engine::DataRecord& r, RoundAsset& out);
void fromData(const engine::DataRecord& r, StageAchievementAsset& out);
void fromData(const engine::DataRecord& r, StageAsset& out);
void fromData(const engine::DataRecord& r, LevelAsset& out);
void fromData(const engine::DataRecord& r, WaveRewardAsset& out);
void fromData(const engine::DataRecord& r, ListWaveRewardAsset& out);
void fromData(const engine::DataRecord& r, RewardInGameAsset& out);
void fromData(const engine::DataRecord& r, BonusCardAsset& out);
void fromData(const engine::DataRecord& r, MagicCardAsset& out);
void fromData(const engine::DataRecord& r, RelicAsset& out);
void fromData(const engine::DataRecord& r, GemAsset& out);
void fromData(const engine::DataRecord& r, WaveBonusAsset& out);
void fromData(const engine::DataRecord& r, SpellUpgradeAsset& out);
void fromData(const engine::DataRecord& r, SpellAsset& out);
void fromData(const engine::DataRecord& r, SpellTrainingAsset& out);
void fromData(const engine::DataRecord& r, EquipmentAsset& out);
void fromData(const engine::DataRecord& r, AchievementAsset& out);
void fromData(const engine::DataRecord& r, TimedRewardInfo& out);
void fromData(const engine::DataRecord& r, QuestAsset& out);
void fromData(const engine::DataRecord& r, EventAttendanceAsset& out);
void fromData(const engine::DataRecord& r, TalentSingleAsset& out);
void fromData(const engine::DataRecord& r, TalentAsset& out);
void fromData(const engine::DataRecord& r, TalentCustom& out);
void fromData(const engine::DataRecord& r, ResearchAsset& out);
void fromData(const engine::DataRecord& r, SoulRitualAsset& out);

template <class T>
T readRecord(const engine::DataRecord& record) {
    T out{};
    fromData(record, out);
    return out;
}

template <class T>
std::vector<T> readRecords(const std::vector<engine::DataRecord>& records) {
    std::vector<T> out;
    out.reserve(records.size());
    for (const auto& record : records) out.push_back(readRecord<T>(record));
    return out;
}

// Every record of a list file (assets/data/<name>).
template <class T>
std::vector<T> readListFile(std::string_view name) {
    return readRecords<T>(engine::DataFile::open(name).records());
}

}  // namespace game
