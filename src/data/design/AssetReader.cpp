/*
 * Turns design-data records into typed assets, with a fromData overload for each asset type. An
 * overload reads its plain fields itself and hands nested records to sub, subList or the map
 * readers, which lead to the overload of the nested type, so reading walks down the data like a
 * tree. Numbers go through number, which fetches a field and checks its range; names go through
 * the enum readers. A bad value ends in fail or failField, and the code after those calls relies
 * on their not returning.
 */
#include "src/data/design/AssetReader.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace game {
namespace {
using engine::DataRecord;

// What each number of the design data may be. The bounds lie well above the shipped values, so content can
// grow, and well inside what the game computes with them: an amount times a card factor, a stat times its
// level growth, a sum of a team's stats stay inside an int and a float. A number outside its range stops
// the start like a missing field.
struct Range {
    // Both ends are inclusive: kLevel accepts 1 and 1000 and refuses 0.
    double min, max;
};
constexpr Range kId{0, 999999};                       // a record's id, or a reference to one (0: none)
constexpr Range kItemRef{-1, 999999};                 // a reward's hero or relic id (below 1: a random one)
constexpr Range kAmount{0, 1000000};                  // a reward amount
constexpr Range kPrice{0, 1000000};                   // a price in gold, diamonds or cents
constexpr Range kSteps{1, 1000000};                   // a timed reward's or a quest's step limit
constexpr Range kStars{0, 1000};                      // a quest's stars
constexpr Range kLevel{1, 1000};                      // a maximum level or stack count
constexpr Range kReached{0, 10000};                   // stages to have reached
constexpr Range kDay{1, 366};                         // the days an event is open
constexpr Range kPauseDays{0, 366};                   // the days an event is closed
constexpr Range kHours{0, 8784};                      // hours between two steps (a leap year at most)
constexpr Range kGrid{0, 100};                        // a place on the stage map
constexpr Range kWave{0, 1000};                       // a wave number
constexpr Range kCountKey{0, 1000};                   // a count that keys a table (heroes, stars)
constexpr Range kInterval{1, 1000};                   // levels between two increments (the rules divide by it)
constexpr Range kSeconds{0, 3600};                    // a duration or cooldown in seconds
constexpr Range kStat{0, 1000000};                    // a base stat (hp, attack, speed, range)
constexpr Range kFactor{-100, 100};                   // a multiplier or share (0.25 is 25 %)
constexpr Range kValue{-1000000, 1000000};            // a buff or description value: a factor or a flat amount
// The limit lies below 2^53, about 9.007e15, so a 64-bit value near it converts to double without
// rounding and the comparison stays exact.
constexpr Range kLongValue{-1e15, 1e15};              // a description value of 64 bits

std::string numberText(double value) {
    std::ostringstream out;
    // Whole numbers below 1e15 get 17 digits, so 1000000 prints in full instead of as 1e+06.
    // Fractions keep 6 digits, so a float 0.1 widened to double prints as 0.1 without its rounding
    // tail.
    out.precision(std::abs(value) < 1e15 && std::floor(value) == value ? 17 : 6);
    out << value;
    return out.str();
}

// Hands the value back unchanged, so a reader can check and assign in one expression. A level of 0
// is reported as "0 is outside 1 to 1000".
template <class T>
T inRange(const DataRecord& r, std::string_view field, T value, Range range) {
    const double v = static_cast<double>(value);
    // Written as a negated "inside" test because comparisons with NaN are false: NaN is refused
    // here, while a test for below min or above max would let it through.
    if (!(v >= range.min && v <= range.max))
        r.failField(field, numberText(v) + " is outside " + numberText(range.min) + " to " + numberText(range.max));
    return value;
}

// For fields without a fallback. T cannot be deduced from the arguments, so the caller names it,
// as in number<int>.
template <class T>
T number(const DataRecord& r, std::string_view field, Range range) {
    return inRange(r, field, r.required<T>(field), range);
}

// T comes from the fallback, so 0 reads an int and 0.0f a float. The fallback is checked as well
// and must lie in the range itself: incrementInterval uses 1 because kInterval starts there.
template <class T>
T number(const DataRecord& r, std::string_view field, T fallback, Range range) {
    return inRange(r, field, r.optional<T>(field, fallback), range);
}

// The values of a formation that multiply amounts and stats, held to factors.
void requireFactors(const DataRecord& r, std::string_view field) {
    // Reads the list a second time for the checks alone and drops the values. The ValueIncrement
    // reader admits up to 1000000, so a value of 500 passes there and is refused here, where the
    // limit is 100.
    for (const DataRecord& item : r.record(field).optionalRecords("listValue")) {
        number<float>(item, "value", kFactor);
        number(item, "incrementValue", 0.0f, kFactor);
    }
}

std::vector<int> ids(const DataRecord& r, std::string_view field) {
    std::vector<int> list = r.optionalList<int>(field);
    // One bad id refuses the whole list; 0 passes, since kId includes it.
    for (int id : list) inRange(r, field, id, kId);
    return list;
}

// Missing text becomes an empty string, so fields read this way can be left out of the data.
std::string text(const DataRecord& r, std::string_view field) { return r.optional<std::string>(field, std::string()); }

// The type of out picks the fromData overload. It is filled in place, so a field the overload does
// not assign keeps the value it had.
template <class T>
void sub(const DataRecord& r, std::string_view field, T& out) {
    fromData(r.record(field), out);
}

template <class T>
std::vector<T> subList(const DataRecord& r, std::string_view field) {
    return readRecords<T>(r.records(field));
}

// The counterpart of subList for lists that the data may leave out.
template <class T>
std::vector<T> optionalSubList(const DataRecord& r, std::string_view field) {
    return readRecords<T>(r.optionalRecords(field));
}

// Keeps the order and the duplicates of the data: a name listed twice puts its member in the
// result twice.
template <class E>
std::vector<E> enumList(const DataRecord& r, std::string_view field) {
    std::vector<E> out;
    for (const std::string& name : r.list<std::string>(field)) {
        auto value = enumFromName<E>(name);
        // Has to come before the dereference below, because an unknown name leaves the optional
        // empty.
        if (!value) r.failField(field, "\"" + name + "\" is not a member name");
        out.push_back(*value);
    }
    return out;
}

// An object whose keys are member names of E.
template <class E, class V>
std::map<E, V> enumMap(const DataRecord& r, std::string_view field) {
    // The result is sorted by enum value, not by the order in the data. Members the data does not
    // name have no entry, so readers must look a member up and allow for its absence.
    const DataRecord map = r.record(field);
    std::map<E, V> out;
    for (const std::string& name : map.fields()) {
        auto key = enumFromName<E>(name);
        if (!key) r.failField(field, "key \"" + name + "\" is not a member name");
        // The index operator first creates a default V under the key, which fromData then fills in
        // place.
        fromData(map.record(name), out[*key]);
    }
    return out;
}

// An object whose keys are decimal integers.
template <class V>
std::map<int, V> intMap(const DataRecord& r, std::string_view field) {
    const DataRecord map = r.record(field);
    std::map<int, V> out;
    for (const std::string& name : map.fields()) {
        int key = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        // The whole key must be consumed: "12" gives 12, while "3a" stops at the letter and an
        // empty key is an error. "-1" parses, but falls below the lower limit.
        if (error != std::errc{} || end != name.data() + name.size() || key < kCountKey.min || key > kCountKey.max)
            r.failField(field, "key \"" + name + "\" is not a whole number from 0 to " + numberText(kCountKey.max));
        fromData(map.record(name), out[key]);
    }
    return out;
}

// "#RRGGBB" or "#RRGGBBAA".
engine::Color colour(const DataRecord& r, std::string_view field) {
    // Each pair of hex digits becomes a share of 255: "#FF8000" gives red 1, green 128 / 255 =
    // 0.502 and blue 0, with alpha 1 because there is no fourth pair.
    const std::string hex = r.required<std::string>(field);
    auto channel = [&](std::size_t at) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        // The end position is checked too, since from_chars reports no error for a pair such as
        // "8G": it reads the 8 and stops.
        if (error != std::errc{} || end != hex.data() + at + 2) r.failField(field, "\"" + hex + "\" is not a #RRGGBB or #RRGGBBAA colour");
        return static_cast<float>(value) / 255.0f;
    };
    // The length is tested before channel is called, because channel reads two characters without
    // looking at the size. With 7 characters the last pair starts at 5, with 9 at 7, and both end
    // exactly at the end of the text.
    if (hex.size() != 7 && hex.size() != 9) r.failField(field, "\"" + hex + "\" is not a #RRGGBB or #RRGGBBAA colour");
    if (hex[0] != '#') r.failField(field, "\"" + hex + "\" is not a #RRGGBB or #RRGGBBAA colour");
    return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
}

void readIncrementFields(const DataRecord& r, ValueIncrement& out) {
    // The cast selects the ValueFormation overload for the shared fields. Without it the call
    // would pick the ValueIncrement overload, which calls this function again without end.
    fromData(r, static_cast<ValueFormation&>(out));
    // With both fields left out the value does not grow: the increment is 0 at an interval of 1.
    out.incrementValue = number(r, "incrementValue", 0.0f, kValue);
    out.incrementInterval = number(r, "incrementInterval", 1, kInterval);
}

// The match is exact and case-sensitive. Any other name gives nullopt, which the TimedRewardInfo
// reader turns into an error that quotes the name.
std::optional<TimedStyle> timedStyleFromName(std::string_view name) {
    if (name == "FixedHour") return TimedStyle::FixedHour;
    if (name == "Interval") return TimedStyle::Interval;
    return std::nullopt;
}

// Works like timedStyleFromName; the reader passes "Daily" when the data names no cycle.
std::optional<TimedCycle> timedCycleFromName(std::string_view name) {
    if (name == "Daily") return TimedCycle::Daily;
    if (name == "Weekly") return TimedCycle::Weekly;
    return std::nullopt;
}
}  // namespace

// Reads the id alone, under the same limits as the id fields of the assets below, so a record can
// be identified without reading the rest.
int readId(const DataRecord& r) { return number<int>(r, "id", kId); }

// Without the flag the value is a flat amount. The limits are the same either way: isPercentage
// does not narrow them.
void fromData(const DataRecord& r, ValueFormation& out) {
    out.isPercentage = r.optional<bool>("isPercentage", false);
    out.value = number<float>(r, "value", kValue);
}

void fromData(const DataRecord& r, ValueFormationLong& out) {
    out.isPercentage = r.optional<bool>("isPercentage", false);
    // The 64-bit type leaves room for values above 2147483647, which a 32-bit int cannot hold.
    out.value = number<std::int64_t>(r, "value", kLongValue);
}

void fromData(const DataRecord& r, ValueIncrement& out) { readIncrementFields(r, out); }

// The values may be left out for a text without numbers. The next two overloads follow the same
// pattern and differ only in the type of their values.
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

// Both parts default to 0, so a record can give a purely flat or a purely percent buff. The flat
// part cannot be negative, but the percent can: -0.2 takes 20 % off.
void fromData(const DataRecord& r, BuffValue& out) {
    out.value = number(r, "value", 0.0f, kStat);
    out.percent = number(r, "percent", 0.0f, kFactor);
}

void fromData(const DataRecord& r, BuffTarget& out) {
    out.entity = readEnum<EntityType>(r, "entity");
    out.stat = readEnum<StatType>(r, "stat");
    // A target that names no grade gets Grade::None; entity and stat have no such fallback.
    out.grade = readEnumOr<Grade>(r, "grade", Grade::None);
}

void fromData(const DataRecord& r, BuffFormation& out) {
    sub(r, "target", out.target);
    sub(r, "buffValue", out.buffValue);
    out.isShortDesc = r.optional<bool>("isShortDesc", false);
}

void fromData(const DataRecord& r, BuffCondition& out) {
    out.type = readEnum<BuffConditionType>(r, "type");
    // Condition types that need no number can omit the field, and out then keeps the value it came
    // with.
    if (r.has("valueFormation")) sub(r, "valueFormation", out.valueFormation);
}

void fromData(const DataRecord& r, StringBuffIncrement& out) {
    out.content = r.required<std::string>("content");
    sub(r, "target", out.target);
    sub(r, "buffValue", out.buffValue);
    out.hasCondition = r.optional<bool>("hasCondition", false);
    // The flag decides: a condition present in the data without hasCondition is ignored.
    if (out.hasCondition) sub(r, "condition", out.condition);
}

void fromData(const DataRecord& r, ListBuffFormation& out) { out.list = subList<BuffFormation>(r, "list"); }

void fromData(const DataRecord& r, MinMaxInt& out) {
    out.min = number<int>(r, "min", kAmount);
    out.max = number<int>(r, "max", kAmount);
    // Equal limits are accepted, so 5 to 5 is a fixed amount of 5.
    if (out.min > out.max) r.fail("min is above max");
}

void fromData(const DataRecord& r, PackageItem& out) {
    out.rewardType = readEnum<RewardType>(r, "rewardType");
    out.randomAmount = r.optional<bool>("randomAmount", false);
    // For a random amount the range is what counts, so amount may fall back to 0. For a fixed
    // amount there is no fallback, and a range that is given anyway is still read and checked.
    if (out.randomAmount) {
        sub(r, "rangedAmount", out.rangedAmount);
        out.amount = number(r, "amount", 0, kAmount);
    } else {
        out.amount = number<int>(r, "amount", kAmount);
        if (r.has("rangedAmount")) sub(r, "rangedAmount", out.rangedAmount);
    }
    // Left out, the id is 0, which like -1 asks for a random hero or relic.
    out.itemId = number(r, "itemId", 0, kItemRef);
}

void fromData(const DataRecord& r, ListPackageItem& out) { out.listPackage = subList<PackageItem>(r, "listPackage"); }

void fromData(const DataRecord& r, PackagePricing& out) {
    out.priceCurrency = readEnum<CurrencyType>(r, "priceCurrency");
    // Read as optional text, because a price in game currency has no store product; the check at
    // the end insists on it for real-money prices only.
    out.pid = text(r, "pid");
    out.price = number<int>(r, "price", kPrice);
    if (out.isPricingIap() && out.pid.empty()) r.failField("pid", "a real-money price needs its store product id");
}

void fromData(const DataRecord& r, ProductPackageAsset& out) {
    out.packageType = readEnum<PackageType>(r, "packageType");
    sub(r, "packagePricing", out.packagePricing);
    out.listPackage = subList<PackageItem>(r, "listPackage");
}

void fromData(const DataRecord& r, ListPackageItemAsset& out) { out.listPackage = subList<PackageItem>(r, "listPackage"); }

void fromData(const DataRecord& r, PPA_DailyReward& out) {
    // The shared fields come from the ProductPackageAsset reader. The cast is needed, as a plain
    // call would choose this same overload again and not end.
    fromData(r, static_cast<ProductPackageAsset&>(out));
    // Opens the inner record by hand and fills its list directly, so no separate reader for the
    // wrapper is called.
    out.listDailyPackage.listDay = subList<ListPackageItemAsset>(r.record("listDailyPackage"), "listDay");
}

void fromData(const DataRecord& r, PairPackageItemAsset& out) {
    sub(r, "pack1", out.pack1);
    sub(r, "pack2", out.pack2);
}

void fromData(const DataRecord& r, DailyShopAsset& out) {
    out.stepLimit = number<int>(r, "stepLimit", kSteps);
    sub(r, "productPackageAsset", out.productPackageAsset);
}

void fromData(const DataRecord& r, EffectStat& out) {
    out.stackType = readEnum<StackType>(r, "stackType");
    // Held to a factor, so 0.25 is accepted as 25 % while a flat 500 is refused.
    out.value = number<float>(r, "value", kFactor);
    out.duration = number<float>(r, "duration", kSeconds);
    out.cooldown = number(r, "cooldown", 0.0f, kSeconds);
}

void fromData(const DataRecord& r, HeroSkillAsset& out) {
    out.skillType = readEnumOr<HeroSkillType>(r, "skillType", HeroSkillType::None);
    out.icon = text(r, "icon");
    out.skillNameDisplay = r.required<std::string>("skillNameDisplay");
    sub(r, "valueFormation", out.valueFormation);
    out.duration = number<float>(r, "duration", kSeconds);
}

void fromData(const DataRecord& r, HeroAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.displayName = r.required<std::string>("displayName");
    out.preview = text(r, "preview");
    out.grade = readEnum<Grade>(r, "grade");
    out.elemental = readEnum<Elemental>(r, "elemental");
    out.profession = readEnum<Profession>(r, "profession");
    // Holds just the stats the data names, each with a flat part from 0 to 1000000 and an optional
    // percent.
    out.mapBaseStat = enumMap<StatType, BuffValue>(r, "mapBaseStat");
    out.skillCD = number<float>(r, "skillCD", kSeconds);
    out.skillUpgrade = optionalSubList<StringFormation>(r, "skillUpgrade");
    out.listSkill = subList<HeroSkillAsset>(r, "listSkill");
}

void fromData(const DataRecord& r, HeroTalentAsset& out) {
    out.id = number<int>(r, "id", kId);
    sub(r, "buff", out.buff);
    out.maxStackCount = number<int>(r, "maxStackCount", kLevel);
}

void fromData(const DataRecord& r, EnemyAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.preview = text(r, "preview");
    out.displayName = r.required<std::string>("displayName");
    out.description = text(r, "description");
    out.elemental = readEnum<Elemental>(r, "elemental");
    out.mapBaseStat = enumMap<StatType, BuffValue>(r, "mapBaseStat");
    out.skillCD = number<float>(r, "skillCD", kSeconds);
    // Enemies are read with the hero skill type here. Unlike a hero's list, this one may be left
    // out.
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
    out.value = number<float>(r, "value", kFactor);
    out.duration = number<float>(r, "duration", kSeconds);
}

void fromData(const DataRecord& r, ElementalBuff& out) {
    out.mapElementalValueBuff = enumMap<Elemental, ElementalValueBuff>(r, "mapElementalValueBuff");
}

// Two maps deep, both keyed by Elemental names: the outer key selects an ElementalBuff, and the
// inner key selects the value and duration within it.
void fromData(const DataRecord& r, ElementalBuffAsset& out) { out.mapElementalBuff = enumMap<Elemental, ElementalBuff>(r, "mapElementalBuff"); }

void fromData(const DataRecord& r, BuffFormationAsset& out) {
    out.isBuffElemental = r.required<bool>("isBuffElemental");
    out.elemental = readEnumOr<Elemental>(r, "elemental", Elemental::None);
    sub(r, "description", out.description);
    out.profession = readEnumOr<Profession>(r, "profession", Profession::None);
    // Keys are whole numbers written as text, such as "3", and end up in rising order whatever
    // their order in the data.
    out.mapBuffFormation = intMap<ListBuffFormation>(r, "mapBuffFormation");
}

void fromData(const DataRecord& r, RoundAsset& out) {
    out.idBattleMap = number<int>(r, "idBattleMap", kId);
    out.bg = text(r, "bg");
    out.wall = text(r, "wall");
    out.connector = text(r, "connector");
    out.emptyPrefab = text(r, "emptyPrefab");
    out.floor = r.optionalList<std::string>("floor");
    out.decor = r.optionalList<std::string>("decor");
    out.roundBoss = r.required<bool>("roundBoss");
    out.boss = number(r, "boss", 0, kId);
    out.listElite = ids(r, "listElite");
    out.listMinion = ids(r, "listMinion");
    out.listTileEvent = enumList<TileEvent>(r, "listTileEvent");
    // The boss defaults to 0 so that ordinary rounds can omit it, which is why a boss round has to
    // be checked for an id of at least 1. A boss named in an ordinary round is kept.
    if (out.roundBoss && out.boss <= 0) r.failField("boss", "a boss round needs the enemy id of its boss");
}

void fromData(const DataRecord& r, StageAchievementAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.bgStage = text(r, "bgStage");
    out.previewStage = text(r, "previewStage");
    out.mapReward = intMap<ListPackageItem>(r, "mapReward");
}

void fromData(const DataRecord& r, StageAsset& out) {
    out.displayName = r.required<std::string>("displayName");
    out.listRoundAsset = subList<RoundAsset>(r, "listRoundAsset");
    out.listReward = subList<PackageItem>(r, "listReward");
    sub(r, "stageAchievementAsset", out.stageAchievementAsset);
    // A list that is present but empty reads without an error, so the stage has to refuse it
    // itself.
    if (out.listRoundAsset.empty()) r.failField("listRoundAsset", "a stage needs at least one round");
}

void fromData(const DataRecord& r, LevelAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.isHidden = r.optional<bool>("isHidden", false);
    // Places on the map that are left out become 0, the lowest value kGrid allows.
    out.block = number(r, "block", 0, kGrid);
    out.col = number(r, "col", 0, kGrid);
    out.colHeight = number(r, "colHeight", 0, kGrid);
    out.imageId = text(r, "imageId");
    out.state = readEnumOr<LevelState>(r, "state", LevelState::Normal);
    sub(r, "reward", out.reward);
}

void fromData(const DataRecord& r, WaveRewardAsset& out) {
    out.requiredWave = number<int>(r, "requiredWave", kWave);
    out.bossId = number(r, "bossId", 0, kId);
    sub(r, "reward", out.reward);
}

void fromData(const DataRecord& r, ListWaveRewardAsset& out) { out.listAsset = subList<WaveRewardAsset>(r, "listAsset"); }

void fromData(const DataRecord& r, RewardInGameAsset& out) {
    out.rewardTypeInGame = readEnum<RewardTypeInGame>(r, "rewardTypeInGame");
    out.randomAmount = r.optional<bool>("randomAmount", false);
    // Unlike in PackageItem, the amount has no fallback here even when randomAmount is set.
    out.amount = number<int>(r, "amount", kAmount);
    // The range is read if the data gives it or if randomAmount calls for it, so a random reward
    // cannot skip it.
    if (r.has("rangedAmount") || out.randomAmount) sub(r, "rangedAmount", out.rangedAmount);
    out.imageReward = text(r, "imageReward");
    sub(r, "formation", out.formation);
}

void fromData(const DataRecord& r, BonusCardAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.cardId = readEnum<BonusCardId>(r, "cardId");
    out.cardName = r.required<std::string>("cardName");
    out.cardIcon = text(r, "cardIcon");
    sub(r, "valueFormation", out.valueFormation);
}

void fromData(const DataRecord& r, MagicCardAsset& out) {
    out.id = number<int>(r, "id", kId);
    sub(r, "buffTarget", out.buffTarget);
    out.cardId = readEnum<MagicCardId>(r, "cardId");
    out.elemental = readEnum<Elemental>(r, "elemental");
    out.cardName = r.required<std::string>("cardName");
    out.cardIcon = text(r, "cardIcon");
    out.grade = readEnum<Grade>(r, "grade");
    sub(r, "valueIncrement", out.valueIncrement);
    // A card's value multiplies the coins and tile amounts of a run.
    requireFactors(r, "valueIncrement");
}

void fromData(const DataRecord& r, RelicAsset& out) {
    out.id = number<int>(r, "id", kId);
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
    out.id = number<int>(r, "id", kId);
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.displayName = r.required<std::string>("displayName");
    out.description = r.required<std::string>("description");
    out.value1 = number<float>(r, "value1", kFactor);
    out.colorTextName = colour(r, "colorTextName");
    out.icon = text(r, "icon");
}

void fromData(const DataRecord& r, SpellUpgradeAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.affectedGroup = readEnum<SpellGroup>(r, "affectedGroup");
    out.displayName = r.required<std::string>("displayName");
    out.description = text(r, "description");
    sub(r, "buffEffect", out.buffEffect);
    // An upgrade listed inside a spell can omit this field: the SpellAsset reader overwrites it
    // with the spell's own id, whatever was read here.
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
    out.id = number<int>(r, "id", kId);
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.affectedGroup = readEnum<SpellGroup>(r, "affectedGroup");
    out.displayName = r.required<std::string>("displayName");
    sub(r, "buffEffect", out.buffEffect);
}

void fromData(const DataRecord& r, EquipmentAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.grade = readEnum<ColorGrade>(r, "grade");
    out.affectedClass = readEnumOr<SpellClass>(r, "affectedClass", SpellClass::None);
    out.icon = text(r, "icon");
    out.displayName = r.required<std::string>("displayName");
    out.description = r.required<std::string>("description");
    // Both lists may be left out, so equipment can carry values for its description, buffs, both
    // or neither.
    out.listValue = optionalSubList<ValueFormation>(r, "listValue");
    out.listBuffFormation = optionalSubList<BuffFormation>(r, "listBuffFormation");
}

void fromData(const DataRecord& r, AchievementAsset& out) {
    out.title = r.required<std::string>("title");
    out.description = text(r, "description");
    out.achievementType = readEnum<AchievementType>(r, "achievementType");
    out.maxLevel = number<int>(r, "maxLevel", kLevel);
    sub(r, "requireValue", out.requireValue);
    sub(r, "reward", out.reward);
}

void fromData(const DataRecord& r, TimedRewardInfo& out) {
    // The three names are resolved first because the object is built in one go by its constructor,
    // which needs them as enum values.
    const std::string id = r.required<std::string>("rewardId");
    auto rewardId = timedRewardIdFromName(id);
    if (!rewardId) r.failField("rewardId", "\"" + id + "\" is not a member name");
    const std::string style = r.required<std::string>("timedStyle");
    auto timedStyle = timedStyleFromName(style);
    if (!timedStyle) r.failField("timedStyle", "\"" + style + "\" is not a member name");
    // The fallback takes the same path through the lookup as a name from the data.
    const std::string cycle = r.optional<std::string>("timedCycle", "Daily");
    auto timedCycle = timedCycleFromName(cycle);
    if (!timedCycle) r.failField("timedCycle", "\"" + cycle + "\" is not a member name");
    out = TimedRewardInfo(*rewardId, *timedStyle, number(r, "timedHourEachStep", 0.0f, kHours), number<int>(r, "stepLimit", kSteps), *timedCycle);
    // Hours left out are 0, which the range allows and FixedHour accepts. With Interval, 0 would
    // leave no time between two steps, so it is refused once the style is known.
    if (out.timedStyle == TimedStyle::Interval && out.timedHourEachStep <= 0) r.failField("timedHourEachStep", "an interval needs hours above 0");
}

void fromData(const DataRecord& r, QuestAsset& out) {
    out.title = r.required<std::string>("title");
    out.description = text(r, "description");
    sub(r, "timedInfo", out.timedInfo);
    out.dailyQuestStarValue = number<int>(r, "dailyQuestStarValue", kStars);
    // The general step limit starts at 1, which is enough for a timed reward, but a quest with 1
    // would ask for 0 steps. A limit of 4 asks for 3.
    if (out.timedInfo.stepLimit < 2) r.failField("timedInfo", "a quest's stepLimit is the steps asked plus 1, so at least 2");
}

void fromData(const DataRecord& r, EventAttendanceAsset& out) {
    out.attendanceId = readEnum<AttendanceType>(r, "attendanceId");
    // At least one open day is required, while the closed days below may be 0, so that seasons
    // follow one another without a pause.
    out.periodActivationDay = number<int>(r, "periodActivationDay", kDay);
    out.periodInactivationDay = number<int>(r, "periodInactivationDay", kPauseDays);
    out.listReward = subList<PackageItem>(r, "listReward");
}

void fromData(const DataRecord& r, TalentSingleAsset& out) {
    out.id = number<int>(r, "id", kId);
    sub(r, "pricing", out.pricing);
    sub(r, "buff", out.buff);
    out.title = r.required<std::string>("title");
    out.description = text(r, "description");
}

void fromData(const DataRecord& r, TalentAsset& out) {
    out.id = number<int>(r, "id", kId);
    out.listTalentSingle = subList<TalentSingleAsset>(r, "listTalentSingle");
    out.hasRight = r.optional<bool>("hasRight", false);
    // Without the flag a talentRight in the data is ignored and the field stays as it was.
    if (out.hasRight) sub(r, "talentRight", out.talentRight);
    out.requireReached = number(r, "requireReached", 0, kReached);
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
    // Reads children with this same overload, so research can nest to the depth the data gives. A
    // record without children ends the descent.
    out.listChildAsset = optionalSubList<ResearchAsset>(r, "listChildAsset");
}

// None of the three parts has a fallback, and each is checked by its own reader, so no further
// test is made here.
void fromData(const DataRecord& r, SoulRitualAsset& out) {
    sub(r, "buffFormation", out.buffFormation);
    sub(r, "pricing", out.pricing);
    sub(r, "chestReward", out.chestReward);
}

}  // namespace game
