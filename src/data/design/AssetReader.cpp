#include "src/data/design/AssetReader.h"

#include <charconv>

namespace game {
namespace {
using engine::DataRecord;

std::string text(const DataRecord& r, std::string_view field) { return r.optional<std::string>(field, std::string()); }

template <class T>
void sub(const DataRecord& r, std::string_view field, T& out) {
    fromData(r.record(field), out);
}

template <class T>
std::vector<T> subList(const DataRecord& r, std::string_view field) {
    return readRecords<T>(r.records(field));
}

template <class T>
std::vector<T> optionalSubList(const DataRecord& r, std::string_view field) {
    return readRecords<T>(r.optionalRecords(field));
}

template <class E>
std::vector<E> enumList(const DataRecord& r, std::string_view field) {
    std::vector<E> out;
    for (const std::string& name : r.list<std::string>(field)) {
        auto value = enumFromName<E>(name);
        if (!value) r.failField(field, "\"" + name + "\" is not a member name");
        out.push_back(*value);
    }
    return out;
}

// An object whose keys are member names of E.
template <class E, class V>
std::map<E, V> enumMap(const DataRecord& r, std::string_view field) {
    const DataRecord map = r.record(field);
    std::map<E, V> out;
    for (const auto& item : map.json().items()) {
        auto key = enumFromName<E>(item.key());
        if (!key) r.failField(field, "key \"" + item.key() + "\" is not a member name");
        fromData(map.record(item.key()), out[*key]);
    }
    return out;
}

// An object whose keys are decimal integers.
template <class V>
std::map<int, V> intMap(const DataRecord& r, std::string_view field) {
    const DataRecord map = r.record(field);
    std::map<int, V> out;
    for (const auto& item : map.json().items()) {
        const std::string& name = item.key();
        int key = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        if (error != std::errc{} || end != name.data() + name.size())
            r.failField(field, "key \"" + name + "\" is not a whole number");
        fromData(map.record(name), out[key]);
    }
    return out;
}

// "#RRGGBB" or "#RRGGBBAA".
engine::Color colour(const DataRecord& r, std::string_view field) {
    const std::string hex = r.required<std::string>(field);
    auto channel = [&](std::size_t at) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        if (error != std::errc{} || end != hex.data() + at + 2) r.failField(field, "\"" + hex + "\" is not a #RRGGBB or #RRGGBBAA colour");
        return static_cast<float>(value) / 255.0f;
    };
    if (hex.size() != 7 && hex.size() != 9) r.failField(field, "\"" + hex + "\" is not a #RRGGBB or #RRGGBBAA colour");
    if (hex[0] != '#') r.failField(field, "\"" + hex + "\" is not a #RRGGBB or #RRGGBBAA colour");
    return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
}

void readIncrementFields(const DataRecord& r, ValueIncrement& out) {
    fromData(r, static_cast<ValueFormation&>(out));
    out.incrementValue = r.optional<float>("incrementValue", 0.0f);
    out.incrementInterval = r.optional<int>("incrementInterval", 1);
    // The level rules divide by it.
    if (out.incrementInterval < 1) r.failField("incrementInterval", "must be 1 or more");
}

std::optional<TimedStyle> timedStyleFromName(std::string_view name) {
    if (name == "FixedHour") return TimedStyle::FixedHour;
    if (name == "Interval") return TimedStyle::Interval;
    return std::nullopt;
}

std::optional<TimedCycle> timedCycleFromName(std::string_view name) {
    if (name == "Daily") return TimedCycle::Daily;
    if (name == "Weekly") return TimedCycle::Weekly;
    return std::nullopt;
}
}  // namespace

void fromData(const DataRecord& r, ValueFormation& out) {
    out.isPercentage = r.optional<bool>("isPercentage", false);
    out.value = r.required<float>("value");
}

void fromData(const DataRecord& r, ValueFormationLong& out) {
    out.isPercentage = r.optional<bool>("isPercentage", false);
    out.value = r.required<std::int64_t>("value");
}

void fromData(const DataRecord& r, ValueIncrement& out) { readIncrementFields(r, out); }

void fromData(const DataRecord& r, StringFormation& out) {
    out.content = r.required<std::string>("content");
    out.listValue = optionalSubList<ValueFormation>(r, "listValue");
}

void fromData(const DataRecord& r, StringFormationLong& out) {
    out.content = r.required<std::string>("content");
    out.listValue = optionalSubList<ValueFormationLong>(r, "listValue");
}

void fromData(const DataRecord& r, StringValueIncrement& out) {
    out.content = r.required<std::string>("content");
    out.listValue = optionalSubList<ValueIncrement>(r, "listValue");
}

void fromData(const DataRecord& r, BuffValue& out) {
    out.value = r.optional<float>("value", 0.0f);
    out.percent = r.optional<float>("percent", 0.0f);
}

void fromData(const DataRecord& r, BuffTarget& out) {
    out.entity = readEnum<EntityType>(r, "entity");
    out.stat = readEnum<StatType>(r, "stat");
    out.grade = readEnumOr<Grade>(r, "grade", Grade::None);
}

void fromData(const DataRecord& r, BuffFormation& out) {
    sub(r, "target", out.target);
    sub(r, "buffValue", out.buffValue);
    out.isShortDesc = r.optional<bool>("isShortDesc", false);
}

void fromData(const DataRecord& r, BuffCondition& out) {
    out.type = readEnum<BuffConditionType>(r, "type");
    if (r.has("valueFormation")) sub(r, "valueFormation", out.valueFormation);
}

void fromData(const DataRecord& r, StringBuffIncrement& out) {
    out.content = r.required<std::string>("content");
    sub(r, "target", out.target);
    sub(r, "buffValue", out.buffValue);
    out.hasCondition = r.optional<bool>("hasCondition", false);
    if (out.hasCondition) sub(r, "condition", out.condition);
}

void fromData(const DataRecord& r, ListBuffFormation& out) { out.list = subList<BuffFormation>(r, "list"); }

void fromData(const DataRecord& r, MinMaxInt& out) {
    out.min = r.required<int>("min");
    out.max = r.required<int>("max");
    if (out.min > out.max) r.fail("min is above max");
}

void fromData(const DataRecord& r, PackageItem& out) {
    out.rewardType = readEnum<RewardType>(r, "rewardType");
    out.randomAmount = r.optional<bool>("randomAmount", false);
    if (out.randomAmount) {
        sub(r, "rangedAmount", out.rangedAmount);
        out.amount = r.optional<int>("amount", 0);
    } else {
        out.amount = r.required<int>("amount");
        if (r.has("rangedAmount")) sub(r, "rangedAmount", out.rangedAmount);
    }
    out.itemId = r.optional<int>("itemId", 0);
}

void fromData(const DataRecord& r, ListPackageItem& out) { out.listPackage = subList<PackageItem>(r, "listPackage"); }

void fromData(const DataRecord& r, PackagePricing& out) {
    out.priceCurrency = readEnum<CurrencyType>(r, "priceCurrency");
    out.pid = text(r, "pid");
    out.price = r.required<int>("price");
    if (out.isPricingIap() && out.pid.empty()) r.failField("pid", "a real-money price needs its store product id");
}

void fromData(const DataRecord& r, ProductPackageAsset& out) {
    out.packageType = readEnum<PackageType>(r, "packageType");
    sub(r, "packagePricing", out.packagePricing);
    out.listPackage = subList<PackageItem>(r, "listPackage");
}

void fromData(const DataRecord& r, ListPackageItemAsset& out) { out.listPackage = subList<PackageItem>(r, "listPackage"); }

void fromData(const DataRecord& r, PPA_DailyReward& out) {
    fromData(r, static_cast<ProductPackageAsset&>(out));
    out.listDailyPackage.listDay = subList<ListPackageItemAsset>(r.record("listDailyPackage"), "listDay");
}

void fromData(const DataRecord& r, PairPackageItemAsset& out) {
    sub(r, "pack1", out.pack1);
    sub(r, "pack2", out.pack2);
}

void fromData(const DataRecord& r, DailyShopAsset& out) {
    out.stepLimit = r.required<int>("stepLimit");
    sub(r, "productPackageAsset", out.productPackageAsset);
}

void fromData(const DataRecord& r, EffectStat& out) {
    out.stackType = readEnum<StackType>(r, "stackType");
    out.value = r.required<float>("value");
    out.duration = r.required<float>("duration");
    out.cooldown = r.optional<float>("cooldown", 0.0f);
}

void fromData(const DataRecord& r, HeroSkillAsset& out) {
    out.skillType = readEnumOr<HeroSkillType>(r, "skillType", HeroSkillType::None);
    out.icon = text(r, "icon");
    out.skillNameDisplay = r.required<std::string>("skillNameDisplay");
    sub(r, "valueFormation", out.valueFormation);
    out.duration = r.required<float>("duration");
}

void fromData(const DataRecord& r, HeroAsset& out) {
    out.id = r.required<int>("id");
    out.displayName = r.required<std::string>("displayName");
    out.preview = text(r, "preview");
    out.grade = readEnum<Grade>(r, "grade");
    out.elemental = readEnum<Elemental>(r, "elemental");
    out.profession = readEnum<Profession>(r, "profession");
    out.mapBaseStat = enumMap<StatType, BuffValue>(r, "mapBaseStat");
    out.skillCD = r.required<float>("skillCD");
    out.skillUpgrade = optionalSubList<StringFormation>(r, "skillUpgrade");
    out.listSkill = subList<HeroSkillAsset>(r, "listSkill");
}

void fromData(const DataRecord& r, HeroTalentAsset& out) {
    out.id = r.required<int>("id");
    sub(r, "buff", out.buff);
    out.maxStackCount = r.required<int>("maxStackCount");
}

void fromData(const DataRecord& r, EnemyAsset& out) {
    out.id = r.required<int>("id");
    out.preview = text(r, "preview");
    out.displayName = r.required<std::string>("displayName");
    out.description = text(r, "description");
    out.elemental = readEnum<Elemental>(r, "elemental");
    out.mapBaseStat = enumMap<StatType, BuffValue>(r, "mapBaseStat");
    out.skillCD = r.required<float>("skillCD");
    out.listSkill = optionalSubList<HeroSkillAsset>(r, "listSkill");
}

void fromData(const DataRecord& r, EnemySkillAsset& out) {
    out.skillType = readEnum<EnemySkillType>(r, "skillType");
    out.icon = text(r, "icon");
    out.skillNameDisplay = r.required<std::string>("skillNameDisplay");
    sub(r, "effectStat", out.effectStat);
    sub(r, "valueFormation", out.valueFormation);
}

void fromData(const DataRecord& r, ElementalValueBuff& out) {
    out.value = r.required<float>("value");
    out.duration = r.required<float>("duration");
}

void fromData(const DataRecord& r, ElementalBuff& out) {
    out.mapElementalValueBuff = enumMap<Elemental, ElementalValueBuff>(r, "mapElementalValueBuff");
}

void fromData(const DataRecord& r, ElementalBuffAsset& out) { out.mapElementalBuff = enumMap<Elemental, ElementalBuff>(r, "mapElementalBuff"); }

void fromData(const DataRecord& r, BuffFormationAsset& out) {
    out.isBuffElemental = r.required<bool>("isBuffElemental");
    out.elemental = readEnumOr<Elemental>(r, "elemental", Elemental::None);
    sub(r, "description", out.description);
    out.profession = readEnumOr<Profession>(r, "profession", Profession::None);
    out.mapBuffFormation = intMap<ListBuffFormation>(r, "mapBuffFormation");
}

void fromData(const DataRecord& r, RoundAsset& out) {
    out.idBattleMap = r.required<int>("idBattleMap");
    out.bg = text(r, "bg");
    out.wall = text(r, "wall");
    out.connector = text(r, "connector");
    out.emptyPrefab = text(r, "emptyPrefab");
    out.floor = r.optionalList<std::string>("floor");
    out.decor = r.optionalList<std::string>("decor");
    out.roundBoss = r.required<bool>("roundBoss");
    out.boss = r.optional<int>("boss", 0);
    out.listElite = r.optionalList<int>("listElite");
    out.listMinion = r.optionalList<int>("listMinion");
    out.listTileEvent = enumList<TileEvent>(r, "listTileEvent");
    if (out.roundBoss && out.boss <= 0) r.failField("boss", "a boss round needs the enemy id of its boss");
}

void fromData(const DataRecord& r, StageAchievementAsset& out) {
    out.id = r.required<int>("id");
    out.bgStage = text(r, "bgStage");
    out.previewStage = text(r, "previewStage");
    out.mapReward = intMap<ListPackageItem>(r, "mapReward");
}

void fromData(const DataRecord& r, StageAsset& out) {
    out.displayName = r.required<std::string>("displayName");
    out.listRoundAsset = subList<RoundAsset>(r, "listRoundAsset");
    out.listReward = subList<PackageItem>(r, "listReward");
    sub(r, "stageAchievementAsset", out.stageAchievementAsset);
    if (out.listRoundAsset.empty()) r.failField("listRoundAsset", "a stage needs at least one round");
}

void fromData(const DataRecord& r, LevelAsset& out) {
    out.id = r.required<int>("id");
    out.isHidden = r.optional<bool>("isHidden", false);
    out.block = r.optional<int>("block", 0);
    out.col = r.optional<int>("col", 0);
    out.colHeight = r.optional<int>("colHeight", 0);
    out.imageId = text(r, "imageId");
    out.state = readEnumOr<LevelState>(r, "state", LevelState::Normal);
    sub(r, "reward", out.reward);
}

void fromData(const DataRecord& r, WaveRewardAsset& out) {
    out.requiredWave = r.required<int>("requiredWave");
    out.bossId = r.optional<int>("bossId", 0);
    sub(r, "reward", out.reward);
}

void fromData(const DataRecord& r, ListWaveRewardAsset& out) { out.listAsset = subList<WaveRewardAsset>(r, "listAsset"); }

void fromData(const DataRecord& r, RewardInGameAsset& out) {
    out.rewardTypeInGame = readEnum<RewardTypeInGame>(r, "rewardTypeInGame");
    out.randomAmount = r.optional<bool>("randomAmount", false);
    out.amount = r.required<int>("amount");
    if (r.has("rangedAmount") || out.randomAmount) sub(r, "rangedAmount", out.rangedAmount);
    out.imageReward = text(r, "imageReward");
    sub(r, "formation", out.formation);
}

void fromData(const DataRecord& r, BonusCardAsset& out) {
    out.id = r.required<int>("id");
    out.cardId = readEnum<BonusCardId>(r, "cardId");
    out.cardName = r.required<std::string>("cardName");
    out.cardIcon = text(r, "cardIcon");
    sub(r, "valueFormation", out.valueFormation);
}

void fromData(const DataRecord& r, MagicCardAsset& out) {
    out.id = r.required<int>("id");
    sub(r, "buffTarget", out.buffTarget);
    out.cardId = readEnum<MagicCardId>(r, "cardId");
    out.elemental = readEnum<Elemental>(r, "elemental");
    out.cardName = r.required<std::string>("cardName");
    out.cardIcon = text(r, "cardIcon");
    out.grade = readEnum<Grade>(r, "grade");
    sub(r, "valueIncrement", out.valueIncrement);
}

void fromData(const DataRecord& r, RelicAsset& out) {
    out.id = r.required<int>("id");
    out.icon = text(r, "icon");
    out.displayName = r.required<std::string>("displayName");
    out.description = text(r, "description");
    out.elementalExclusive = readEnumOr<Elemental>(r, "elementalExclusive", Elemental::None);
    out.grade = readEnum<Grade>(r, "grade");
    out.listBuffFormation = subList<StringBuffIncrement>(r, "listBuffFormation");
}

void fromData(const DataRecord& r, GemAsset& out) {
    out.grade = readEnum<Grade>(r, "grade");
    out.icon = text(r, "icon");
    out.nameGem = r.required<std::string>("nameGem");
}

void fromData(const DataRecord& r, WaveBonusAsset& out) {
    out.id = r.required<int>("id");
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.displayName = r.required<std::string>("displayName");
    out.description = r.required<std::string>("description");
    out.value1 = r.required<float>("value1");
    out.colorTextName = colour(r, "colorTextName");
    out.icon = text(r, "icon");
}

void fromData(const DataRecord& r, SpellUpgradeAsset& out) {
    out.id = r.required<int>("id");
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.affectedGroup = readEnum<SpellGroup>(r, "affectedGroup");
    out.displayName = r.required<std::string>("displayName");
    out.description = text(r, "description");
    sub(r, "buffEffect", out.buffEffect);
    out.spellId = readEnumOr<SpellId>(r, "spellId", SpellId::None);
}

void fromData(const DataRecord& r, SpellAsset& out) {
    out.spellId = readEnum<SpellId>(r, "spellId");
    out.spellGroup = readEnum<SpellGroup>(r, "spellGroup");
    out.spellClass = readEnum<SpellClass>(r, "spellClass");
    out.isExclusive = r.optional<bool>("isExclusive", false);
    out.displayName = r.required<std::string>("displayName");
    out.description = text(r, "description");
    out.icon = text(r, "icon");
    out.iconAwakening = text(r, "iconAwakening");
    out.listUpgradeAsset = optionalSubList<SpellUpgradeAsset>(r, "listUpgradeAsset");
    // The spell tables match upgrades to their spell through this id.
    for (SpellUpgradeAsset& upgrade : out.listUpgradeAsset) upgrade.setSpellId(out.spellId);
}

void fromData(const DataRecord& r, SpellTrainingAsset& out) {
    out.id = r.required<int>("id");
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.affectedGroup = readEnum<SpellGroup>(r, "affectedGroup");
    out.displayName = r.required<std::string>("displayName");
    sub(r, "buffEffect", out.buffEffect);
}

void fromData(const DataRecord& r, EquipmentAsset& out) {
    out.id = r.required<int>("id");
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.affectedClass = readEnumOr<SpellClass>(r, "affectedClass", SpellClass::None);
    out.icon = text(r, "icon");
    out.displayName = r.required<std::string>("displayName");
    out.description = r.required<std::string>("description");
    out.listValue = optionalSubList<ValueFormation>(r, "listValue");
    out.listBuffFormation = optionalSubList<BuffFormation>(r, "listBuffFormation");
}

void fromData(const DataRecord& r, AchievementAsset& out) {
    out.title = r.required<std::string>("title");
    out.description = text(r, "description");
    out.achievementType = readEnum<AchievementType>(r, "achievementType");
    out.maxLevel = r.required<int>("maxLevel");
    sub(r, "requireValue", out.requireValue);
    sub(r, "reward", out.reward);
}

void fromData(const DataRecord& r, TimedRewardInfo& out) {
    const std::string id = r.required<std::string>("rewardId");
    auto rewardId = timedRewardIdFromName(id);
    if (!rewardId) r.failField("rewardId", "\"" + id + "\" is not a member name");
    const std::string style = r.required<std::string>("timedStyle");
    auto timedStyle = timedStyleFromName(style);
    if (!timedStyle) r.failField("timedStyle", "\"" + style + "\" is not a member name");
    const std::string cycle = r.optional<std::string>("timedCycle", "Daily");
    auto timedCycle = timedCycleFromName(cycle);
    if (!timedCycle) r.failField("timedCycle", "\"" + cycle + "\" is not a member name");
    out = TimedRewardInfo(*rewardId, *timedStyle, r.optional<float>("timedHourEachStep", 0.0f), r.required<int>("stepLimit"), *timedCycle);
    if (out.timedStyle == TimedStyle::Interval && out.timedHourEachStep <= 0) r.failField("timedHourEachStep", "an interval needs hours above 0");
}

void fromData(const DataRecord& r, QuestAsset& out) {
    out.title = r.required<std::string>("title");
    out.description = text(r, "description");
    sub(r, "timedInfo", out.timedInfo);
    out.dailyQuestStarValue = r.required<int>("dailyQuestStarValue");
    if (out.timedInfo.stepLimit < 2) r.failField("timedInfo", "a quest's stepLimit is the steps asked plus 1, so at least 2");
}

void fromData(const DataRecord& r, EventAttendanceAsset& out) {
    out.attendanceId = readEnum<AttendanceType>(r, "attendanceId");
    out.periodActivationDay = r.required<int>("periodActivationDay");
    out.periodInactivationDay = r.required<int>("periodInactivationDay");
    out.listReward = subList<PackageItem>(r, "listReward");
    if (out.periodActivationDay < 1) r.failField("periodActivationDay", "must be 1 or more");
    if (out.periodInactivationDay < 0) r.failField("periodInactivationDay", "must be 0 or more");
}

void fromData(const DataRecord& r, TalentSingleAsset& out) {
    out.id = r.required<int>("id");
    sub(r, "pricing", out.pricing);
    sub(r, "buff", out.buff);
    out.title = r.required<std::string>("title");
    out.description = text(r, "description");
}

void fromData(const DataRecord& r, TalentAsset& out) {
    out.id = r.required<int>("id");
    out.listTalentSingle = subList<TalentSingleAsset>(r, "listTalentSingle");
    out.hasRight = r.optional<bool>("hasRight", false);
    if (out.hasRight) sub(r, "talentRight", out.talentRight);
    out.requireReached = r.optional<int>("requireReached", 0);
}

void fromData(const DataRecord& r, TalentCustom& out) {
    out.icon = text(r, "icon");
    out.description = r.required<std::string>("description");
    sub(r, "value", out.value);
}

void fromData(const DataRecord& r, ResearchAsset& out) {
    sub(r, "buffFormation", out.buffFormation);
    sub(r, "pricing", out.pricing);
    out.isListSerial = r.optional<bool>("isListSerial", false);
    out.listChildAsset = optionalSubList<ResearchAsset>(r, "listChildAsset");
}

void fromData(const DataRecord& r, SoulRitualAsset& out) {
    sub(r, "buffFormation", out.buffFormation);
    sub(r, "pricing", out.pricing);
    sub(r, "chestReward", out.chestReward);
}

}  // namespace game
