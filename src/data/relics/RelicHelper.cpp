/*
 * Joins the relic design data with the player's saved levels, spare cards and formation. lateInit
 * prepares the three stores; after that, prices, upgrades and battle buffs all start from the
 * level store, where 0 stands for a relic not owned. upgradeLevel is the path that changes gold,
 * cards and level together, while the random picks and the text builders only read.
 */
#include "src/data/relics/RelicHelper.h"

#include "src/core/services/StartupState.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/ValueDisplay.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/resources/GoldResource.h"

namespace game {
namespace {
PersistenceAsset& design() { return PersistenceAsset::instance(); }
}  // namespace

const std::vector<int>& RelicHelper::listDefaultRelicId() {
    // Static, so the address that lateInit hands to the formation store stays valid.
    static const std::vector<int> none;
    return none;
}

const WeightedRandomizer<Grade>& RelicHelper::normalRelicChestGradeTable() {
    // The weights add up to 65, not 100: as shares of the total, Common is about 77%, Rare 20% and
    // Epic 3%.
    static const WeightedRandomizer<Grade> t(std::vector<WeightedObject<Grade>>{{Grade::Common, 50}, {Grade::Rare, 13}, {Grade::Epic, 2}});
    return t;
}
const WeightedRandomizer<Grade>& RelicHelper::specialRelicChestGradeTable() {
    // Out of a total of 25.6, Rare is about 70%, Epic 23% and Legendary 6%; Common is absent.
    static const WeightedRandomizer<Grade> t(std::vector<WeightedObject<Grade>>{{Grade::Rare, 18}, {Grade::Epic, 6}, {Grade::Legendary, 1.6f}});
    return t;
}

// Members are initialised in the order of declaration, and mKey is declared after mLevelStore. The
// level store therefore gets a builder of its own instead of reading mKey before it is
// constructed.
RelicHelper::RelicHelper() : mLevelStore({PrefKeyBuilder(PrefKeyRoot::RelicHelper)}), mKey(PrefKeyRoot::RelicHelper) {}

void RelicHelper::lateInit() {
    // The level store is set up first, since the card store is then given a pointer to it.
    mLevelStore.init(listDefaultRelicId(), kMaxLevel, {mKey});
    mReserveCardStore.init(&mLevelStore, {mKey});
    mFormationStore.init(getRelicAsset, kFormationSlots, kFormationCount, {mKey});
    mFormationStore.setupDefault(&listDefaultRelicId());
    // Only relics not yet owned are set to level 1, so levels already gained survive the unlock.
    if (const StartupState* script = StartupState::instance(); script && script->unlockAllRelics)
        for (const RelicAsset& relic : design().listRelic)
            if (!mLevelStore.isOwned(relic.id)) mLevelStore.setLevel(relic.id, 1);
}

const RelicAsset* RelicHelper::getRelicAsset(int id) { return design().getRelic(id); }

std::vector<const RelicAsset*> RelicHelper::getListRelicAssetWithFilter(const std::function<bool(const RelicAsset&)>& predicate) {
    std::vector<const RelicAsset*> out;
    for (const RelicAsset& relic : design().listRelic)
        if (predicate(relic)) out.push_back(&relic);
    return out;
}

int RelicHelper::getRandomRelicIdFromGrade(Grade grade) {
    const RelicAsset* relic = ListUtils::sampleOne(getListRelicAssetWithFilter([grade](const RelicAsset& r) { return r.grade == grade; }));
    return relic ? relic->id : 0;
}

int RelicHelper::getRandomRelicId() {
    std::vector<int> ids;
    // Each entry goes in whatever its grade, so the chest weights play no part in this pick.
    for (const RelicAsset& relic : design().listRelic) ids.push_back(relic.id);
    return ListUtils::sampleOne(ids);
}

// Each level adds 4 cards: level 2 costs 5, and level 19, the last that can be upgraded, costs 73.
int RelicHelper::getUpgradeCardCost(const RelicAsset& relicAsset) { return 4 * relicLevels().getLevel(relicAsset.id, 0) - 3; }

int RelicHelper::getLevelUpgradeGoldPrice(const RelicAsset& relicAsset) {
    return HeroHelper::levelUpgradeGoldPrice(relicAsset.grade, relicLevels().getLevel(relicAsset.id, 0));
}

// Relics share the heroes' gold prices, so a change in HeroHelper reprices both.
int RelicHelper::getUpgradeGoldCost(Grade grade, int currentLevel) { return HeroHelper::getUpgradeGoldCost(grade, currentLevel); }
int RelicHelper::getUpgradeGoldCostByLevel(int currentLevel) { return HeroHelper::getUpgradeGoldCostByLevel(currentLevel); }

float RelicHelper::getValueIncrement(const ValueIncrement& valueIncrement, int level, float multiplier) {
    // Level 1 gives the plain base value. With value 10, increment 2 and interval 5, level 11
    // gives 10 + 2 x (10 div 5) = 14; a multiplier of 1.5 makes it 21.
    return valueIncrement.getValue(level - 1) * multiplier;
}

bool RelicHelper::upgradeLevel(const RelicAsset& relicAsset) {
    const int level = relicLevels().getLevel(relicAsset.id, 0);
    // Both prices depend on the level, so they are fixed before it is raised.
    const int cards = getUpgradeCardCost(relicAsset), gold = getLevelUpgradeGoldPrice(relicAsset);
    // All checks come before the first change, so a refusal leaves everything untouched. The lower
    // level bound also matters for the price: at level 0 the card cost is -3, which a count of 0
    // cards would meet.
    if (level < 1 || level >= kMaxLevel || relicReservedCards().getReservedCards(relicAsset.id) < cards || GoldResource::value() < gold) return false;
    // Reached only once the checks have passed, so a refused upgrade earns no quest or achievement
    // progress.
    QuestHelper::countStepForQuest(TimedRewardId::QdEnhanceArtifact, 1);
    AchievementHelper::increasingValue(AchievementType::UpgradeArtifact, 1);
    GoldResource::tryToConsume(gold);
    relicReservedCards().updateReservedCard(relicAsset.id, -cards);
    relicLevels().upgrade(relicAsset.id);
    return true;
}

BuffHolder RelicHelper::buildOutterBuff() {
    BuffHolder holder;
    for (const RelicAsset& relic : design().listRelic) {
        const int level = relicLevels().getLevel(relic.id, 0);
        // Owning the relic is enough; the formation is not consulted. Skipping level 0 also keeps
        // level - 1 below from going negative.
        if (level <= 0) continue;
        for (const StringBuffIncrement& buff : relic.listBuffFormation) {
            // The condition type is part of the key, so a conditional buff is kept apart from an
            // unconditional one on the same entity and stat.
            const std::string key = buff.hasCondition ? buffKey(buff.target.entity, buff.target.stat, buff.condition.type)
                                                      : buffKey(buff.target.entity, buff.target.stat);
            holder.update(key, buff.buffValue.getValue(level - 1), buff.buffValue.isPercentage);
        }
    }
    return holder;
}

std::string_view RelicHelper::elementColour(Elemental elemental) {
    switch (elemental) {
        case Elemental::Fire: return "#FF6A3D";
        case Elemental::Water: return "#3DA5FF";
        case Elemental::Electro: return "#B97CFF";
        case Elemental::Earth: return "#C8A24A";
        case Elemental::Light: return "#FFE66D";
        case Elemental::Shadow: return "#8C6BB1";
        // getStringRelicExclusive returns before asking for the colour of None.
        default: return "";
    }
}

std::string RelicHelper::getStringRelicEffect(const RelicAsset& relicAsset, int levelUpgrade, const TextLookup& text) {
    std::string lines;
    for (const StringBuffIncrement& buff : relicAsset.listBuffFormation) {
        std::vector<std::string> args;
        if (buff.hasCondition) {
            args = {display::getDisplayedValue(buff.condition.valueFormation, SignOption::Never),
                    display::getDisplayedValue(buff.buffValue, levelUpgrade, SignOption::Auto)};
        } else {
            // The empty second argument keeps the list at two entries, because args[1] is read
            // below for both kinds of buff.
            args = {display::getDisplayedValue(buff.buffValue, levelUpgrade, SignOption::Never), ""};
        }
        // Comes before the formatting, so the highlight goes to the arguments and not to the text
        // around them.
        display::NumberFormat::getHighlightedText(kHighlightColour, args);
        lines += CommonUtils::FormatString(text(buff.content), {FormatArg(args[0]), FormatArg(args[1])});
        lines += kLineSeparator;
    }
    return lines;
}

std::string RelicHelper::getStringRelicExclusive(const RelicAsset& relicAsset, const TextLookup& text) {
    if (relicAsset.elementalExclusive == Elemental::None) return "";
    // The element name is filled in first and the colour is wrapped around the finished line, so
    // the text pattern needs no colour placeholders.
    const std::string line = CommonUtils::FormatString(text(kExclusivePatternKey), {FormatArg(enumName(relicAsset.elementalExclusive))});
    const auto [prefix, suffix] = display::NumberFormat::getHighlightedPrefixSuffix(elementColour(relicAsset.elementalExclusive), 1.0f);
    return CommonUtils::FormatString(kWrapPattern, {FormatArg(prefix), FormatArg(line), FormatArg(suffix)});
}

}  // namespace game
