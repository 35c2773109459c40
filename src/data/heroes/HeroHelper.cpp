/*
 * Holds the hero rules: ownership and levels, random picks by grade, upgrade prices, power,
 * elemental matchups, skins and talents. Fixed hero data is read from the PersistenceAsset design
 * records, while progress lives in the level, card and formation stores and in PlayerPrefs. A
 * hero's stored level drives much of it: above 0 means owned, and it sets the card and gold cost
 * that upgradeLevel charges. init must run before lateInit, which reads and may raise the levels
 * that init sets up.
 */
#include "src/data/heroes/HeroHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/StartupState.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/GoldResource.h"

namespace game {
namespace {
using engine::PlayerPrefs;

PersistenceAsset& design() { return PersistenceAsset::instance(); }

WeightedRandomizer<Grade> table(std::vector<WeightedObject<Grade>> entries) { return WeightedRandomizer<Grade>(entries); }

bool validSkinId(int skinId) {
    // Ids need a single digit because hero 3 with skin 12 would pack to 42, the same number as
    // hero 4 with skin 2.
    if (skinId >= 0 && skinId <= 9) return true;
    // heroId x 10 + skinId would land on another hero's skin.
    engine::Debug::logError("HeroHelper: skin id " + std::to_string(skinId) + " is not one digit; refused");
    return false;
}

// Shared by hero and enemy assets. A null asset or an index outside either list gives 0, which a
// caller cannot tell from a stored 0.
template <class Asset>
float skillValue(const Asset* asset, int skillIndex, int valueIndex) {
    if (!asset || skillIndex < 0 || valueIndex < 0) return 0;
    if (static_cast<std::size_t>(skillIndex) >= asset->listSkill.size()) return 0;
    const auto& values = asset->listSkill[static_cast<std::size_t>(skillIndex)].valueFormation.listValue;
    if (static_cast<std::size_t>(valueIndex) >= values.size()) return 0;
    return values[static_cast<std::size_t>(valueIndex)].value;
}

// Uses find at both levels, so a lookup adds no entry to the design maps. The result points into
// those maps and is null when the attacker has no row or the row lacks the target.
const ElementalValueBuff* matchup(Elemental attacker, Elemental target) {
    const auto& byAttacker = design().elementalBuffAsset.mapElementalBuff;
    auto row = byAttacker.find(attacker);
    if (row == byAttacker.end()) return nullptr;
    auto cell = row->second.mapElementalValueBuff.find(target);
    return cell == row->second.mapElementalValueBuff.end() ? nullptr : &cell->second;
}
}  // namespace

const std::vector<int>& HeroHelper::listDefaultHeroId() {
    static const std::vector<int> ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    return ids;
}

// These weights add up to 70.5, against 75, 20 and 25.6 in the next three tables, so compare
// numbers within one table only. Each table is built on its first call and then shared by
// reference.
const WeightedRandomizer<Grade>& HeroHelper::summonGradeTable() {
    static const auto t = table({{Grade::Common, 45}, {Grade::Rare, 20}, {Grade::Epic, 5}, {Grade::Legendary, 0.5f}});
    return t;
}
const WeightedRandomizer<Grade>& HeroHelper::patrolGradeTable() {
    static const auto t = table({{Grade::Common, 50}, {Grade::Rare, 20}, {Grade::Epic, 5}});
    return t;
}
const WeightedRandomizer<Grade>& HeroHelper::normalChestGradeTable() {
    static const auto t = table({{Grade::Common, 18}, {Grade::Rare, 2}});
    return t;
}
const WeightedRandomizer<Grade>& HeroHelper::specialChestGradeTable() {
    static const auto t = table({{Grade::Rare, 18}, {Grade::Epic, 6}, {Grade::Legendary, 1.6f}});
    return t;
}

HeroHelper::HeroHelper() : mKey(PrefKeyRoot::HeroHelper), mLevelStore({mKey}) {}

void HeroHelper::init() {
    design();
    mLevelStore.init(listDefaultHeroId(), kMaxLevel, {mKey});
    // The card store receives a pointer to the level store, so the level store is set up first and
    // must outlive it.
    mReserveCardStore.init(&mLevelStore, {});
}

void HeroHelper::lateInit() {
    auto& heroes = design().listHero;
    // This reorders the design list itself, so a HeroAsset pointer taken earlier may now refer to
    // a different hero. Heroes of equal grade come out in no guaranteed order.
    std::sort(heroes.begin(), heroes.end(), [](const HeroAsset& a, const HeroAsset& b) { return a.grade < b.grade; });
    // Only heroes below level 1 are raised, so progress already made is kept.
    if (const StartupState* script = StartupState::instance(); script && script->unlockAllHeroes)
        for (const HeroAsset& hero : heroes)
            if (mLevelStore.getLevel(hero.id, 0) < 1) mLevelStore.setLevel(hero.id, 1);
    // The store gets its hero lookup and sizes here, before the default formation is set from the
    // default ids.
    mFormationStore.init(getHeroAsset, kFormationSlots, kFormationCount, {mKey});
    mFormationStore.setupDefault(&listDefaultHeroId());
}

const HeroAsset* HeroHelper::getHeroAsset(int id) { return design().getHero(id); }
int HeroHelper::getHeroLevel(const HeroAsset& heroAsset) { return heroLevels().getLevel(heroAsset.id, 0); }

// The pointers lead into the design list and stay valid only while that list is neither resized
// nor reordered.
std::vector<const HeroAsset*> HeroHelper::getListHeroAssetOwned() {
    std::vector<const HeroAsset*> owned;
    for (const HeroAsset& hero : design().listHero)
        if (getHeroLevel(hero) > 0) owned.push_back(&hero);
    return owned;
}

const HeroAsset* HeroHelper::getRandomHeroAssetWithGrade(Grade grade) {
    std::vector<const HeroAsset*> all;
    for (const HeroAsset& hero : design().listHero) all.push_back(&hero);
    return ListUtils::getRandomItemWithFilter(all, [grade](const HeroAsset* hero) { return hero->grade == grade; });
}

int HeroHelper::getRandomHeroIdFromGrade(Grade grade) {
    const HeroAsset* hero = getRandomHeroAssetWithGrade(grade);
    // 0 stands for no hero found; the default ids start at 1.
    return hero ? hero->id : 0;
}

int HeroHelper::getRandomPlayerId() {
    std::vector<int> ids;
    for (const HeroAsset& hero : design().listHero) ids.push_back(hero.id);
    return ListUtils::sampleOne(ids);
}

Profession HeroHelper::getRandomHeroProfession() { return static_cast<Profession>(engine::Random::range(1, 6)); }

// At level 0 the product is 0, so the minimum is what gives a first upgrade a card cost.
int HeroHelper::getUpgradeCardCost(int heroId) { return std::max(kMinCardCost, kCardCostFactor * heroLevels().getLevel(heroId, 0)); }

// The price doubles with each level until the cap. For Common, level 1 costs 500, level 5 costs 16
// x 500 = 8000 and level 10 costs 256000; level 11 would be 512000 and pays the cap of 500000. An
// unlisted grade costs 0.
int HeroHelper::levelUpgradeGoldPrice(Grade grade, int level) {
    std::int64_t base = 0, cap = 0;
    switch (grade) {
        case Grade::Common: base = 500, cap = 500000; break;
        case Grade::Rare: base = 1000, cap = 1000000; break;
        case Grade::Epic: base = 1500, cap = 1500000; break;
        case Grade::Legendary: base = 2000, cap = 2000000; break;
        default: return 0;
    }
    // Single precision as the rule is written; past 2^31 the int conversion would be undefined, and any
    // factor that large pays the cap anyway.
    const float power = std::pow(2.0f, static_cast<float>(level - 1));
    if (power >= 2147483648.0f) return static_cast<int>(cap);
    // Level 0 gives a power of 0.5, which truncates to 0 and makes the price 0. The product below
    // is taken in 64 bits, since it can pass an int before the cap applies.
    const std::int64_t p = static_cast<std::int64_t>(power);
    return static_cast<int>(std::min(p * base, cap));
}

int HeroHelper::getLevelUpgradeGoldPrice(const HeroAsset& heroAsset) { return levelUpgradeGoldPrice(heroAsset.grade, getHeroLevel(heroAsset)); }

int HeroHelper::getPriceDiamond(Grade grade) {
    switch (grade) {
        case Grade::Common: return 10;
        case Grade::Rare: return 20;
        case Grade::Epic: return 40;
        case Grade::Legendary: return 80;
        default: return 500;
    }
}

// Index 0 unlocks at level 5 and index 2 at 15; a negative index also gives 5.
int HeroHelper::getUnlockLevelForTalent(int talentIndex) { return std::max(5, 5 * talentIndex + 5); }

int HeroHelper::getUpgradeGoldCost(Grade grade, int currentLevel) {
    // Outside Rare to Legendary the base is 500, so level 3 costs 500 x 4 = 2000. Within that
    // range the base follows the enum's numeric value, so renumbering Grade would change prices.
    const int base = grade >= Grade::Rare && grade <= Grade::Legendary ? 500 * static_cast<int>(grade) : 500;
    return base * (currentLevel + 1);
}

int HeroHelper::getUpgradeGoldCostByLevel(int currentLevel) {
    // The base depends on the level band, so the cost does not rise steadily: level 0 costs 15000,
    // level 1 costs 2000, level 5 costs 9000 and level 9 costs 50000.
    int base = 5000;
    if (currentLevel <= 0) base = 15000;
    else if (currentLevel <= 2) base = 1000;
    else if (currentLevel <= 5) base = 1500;
    else if (currentLevel <= 8) base = 3000;
    return base * (currentLevel + 1);
}

// Indices 0, 1, 2 and 3 give levels 1, 4, 8 and 12.
int HeroHelper::getLevelForLevelUpgrade(int heroUpgardeIndex) { return heroUpgardeIndex == 0 ? 1 : 4 * heroUpgardeIndex; }

HeroUpgradeResult HeroHelper::upgradeLevel(const HeroAsset& heroAsset) {
    if (getHeroLevel(heroAsset) > kMaxLevel - 1) return HeroUpgradeResult::AtMaxLevel;
    // Read before the level rises, because the cost follows the level; the same number is checked
    // and later deducted.
    const int cards = getUpgradeCardCost(heroAsset);
    if (heroReservedCards().getReservedCards(heroAsset.id) < cards) return HeroUpgradeResult::NotEnoughCards;
    // Gold is tested last because this call also spends it: a hero at the top level or short of
    // cards must be turned away before anything is paid.
    if (!GoldResource::tryToConsume(getLevelUpgradeGoldPrice(heroAsset))) return HeroUpgradeResult::NotEnoughGold;
    heroReservedCards().updateReservedCard(heroAsset.id, -cards);
    heroLevels().upgrade(heroAsset.id);
    // Reached only after a completed upgrade, so refused attempts do not count towards the quest
    // or the achievement.
    QuestHelper::countStepForQuest(TimedRewardId::QdEnhanceHero, 1);
    AchievementHelper::increasingValue(AchievementType::UpgradeHero, 1);
    return HeroUpgradeResult::Upgraded;
}

// Attack and defense count in full and hp at a tenth: 100, 50 and 1000 give 150 + 100 = 250. A
// profession outside Vanguard to Striker has power 0.
int HeroHelper::getHeroPower(Profession profession, float attack, float defense, float hp) {
    if (profession < Profession::Vanguard || profession > Profession::Striker) return 0;
    const float attackAndDefense = attack + defense;
    const double power = static_cast<double>(attackAndDefense) + 0.1 * static_cast<double>(hp);
    // Levels and buffs grow stats without bound; a power past an int's ends reads as the end it passed,
    // where a cast would be undefined.
    if (std::isnan(power)) return 0;
    // NaN has to be handled before this, as clamp would pass it through to the cast. Both int
    // limits are exact in a double, which a float could not offer for the upper one.
    return static_cast<int>(std::clamp(power, static_cast<double>(std::numeric_limits<int>::min()), static_cast<double>(std::numeric_limits<int>::max())));
}

// Growth is linear from level 1, which returns the base attack itself; the fraction is cut off,
// not rounded.
int HeroHelper::getAttackPowerByLevel(float attackPower, int level) {
    return static_cast<int>((1.0f + static_cast<float>(level - 1) * kAttackGrowthPerLevel) * attackPower);
}

BuffValue HeroHelper::getBuffValueByLevel(const HeroAsset& heroAsset) { return {0, 0.1f * static_cast<float>(getHeroLevel(heroAsset))}; }

float HeroHelper::getValueSkill(const HeroAsset* heroAsset, int skillIndex, int valueIndex) { return skillValue(heroAsset, skillIndex, valueIndex); }
float HeroHelper::getValueSkill(const EnemyAsset* enemyAsset, int skillIndex, int valueIndex) { return skillValue(enemyAsset, skillIndex, valueIndex); }

float HeroHelper::getElementalBuffValue(Elemental attacker, Elemental target) {
    const ElementalValueBuff* cell = matchup(attacker, target);
    // A missing pair gives 0 and bypasses the floor, while a pair that exists is raised to at
    // least kElementalFloor.
    return cell ? std::max(cell->value, kElementalFloor) : 0.0f;
}

float HeroHelper::getElementalBuffDuration(Elemental attacker, Elemental target) {
    const ElementalValueBuff* cell = matchup(attacker, target);
    return cell ? std::max(cell->duration, kElementalFloor) : 0.0f;
}

const std::vector<EffectType>& HeroHelper::badEffects() {
    static const std::vector<EffectType> list{EffectType::Stun,     EffectType::Frozen,   EffectType::Burn,      EffectType::Bleed,
                                              EffectType::Poison,   EffectType::Paralyze, EffectType::Knockback, EffectType::Tornado};
    return list;
}

void HeroHelper::setSkinUnlocked(int heroId, int skinId) {
    // Skins reuse a level store under the packed id, where level 1 means unlocked. A refused skin
    // id changes nothing.
    if (validSkinId(skinId)) heroSkins().setLevel(buildSkinLevelId(heroId, skinId), 1);
}

void HeroHelper::setSkinUnlocked(int rawSkinData) {
    auto [heroId, skinId] = extractSkinInfo(rawSkinData);
    setSkinUnlocked(heroId, skinId);
}

bool HeroHelper::isSkinUnlocked(int heroId, int skinId) {
    // The range is tested here without validSkinId, so asking about an impossible skin just
    // answers false and logs no error.
    return skinId >= 0 && skinId <= 9 && heroSkins().getLevel(buildSkinLevelId(heroId, skinId), 0) > 0;
}

// A hero with no stored choice wears skin 1.
int HeroHelper::getPickedUpSkin(int heroId) { return PlayerPrefs::getInt(SaveKeys::heroPickedSkin(heroId), 1); }

void HeroHelper::setPickedUpSkin(int heroId, int skinId) {
    PlayerPrefs::setInt(SaveKeys::heroPickedSkin(heroId), skinId);
    PrefsArrayStore::Save();
}

// The key carries a level but no hero, so one flag covers that talent level for the whole roster.
bool HeroHelper::isHeroTalentUnlocked(int levelToUnlock) { return PrefsArrayStore::GetBool(SaveKeys::heroTalentUnlock(levelToUnlock)); }

void HeroHelper::setHeroTalentUnlock(int levelToUnlock) {
    PrefsArrayStore::SetBool(SaveKeys::heroTalentUnlock(levelToUnlock), true);
    PrefsArrayStore::Save();
}

int HeroHelper::getUnusedCardCount(int heroId) { return PlayerPrefs::getInt(SaveKeys::heroUnusedCard(heroId), 0); }

void HeroHelper::updateUnusedCard(int heroId, int amount) {
    // A negative amount takes cards away. This count is separate from the reserved cards that
    // upgradeLevel spends.
    PlayerPrefs::setInt(SaveKeys::heroUnusedCard(heroId), addClamped(getUnusedCardCount(heroId), amount));
    PrefsArrayStore::Save();
}

std::string HeroHelper::getStringProfession(Profession profession) {
    // None gives an empty text instead of the enum's name.
    return profession == Profession::None ? std::string() : enumName(profession);
}

// Flips between the values 0 and 1; a third sort order would need the 2 raised to be reachable.
// The choice is kept in the instance and not saved here.
void HeroHelper::switchSorting() { instance().mSorting = static_cast<HeroSortOrder>((static_cast<int>(instance().mSorting) + 1) % 2); }

}  // namespace game
