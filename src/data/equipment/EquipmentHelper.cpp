/*
 * Stores the levels of hero equipment pieces and the stocks of upgrade stones, and carries out
 * upgrades. canStep holds the rules on ceiling and price; canUpgradeEquipment asks it about each
 * piece, and upgrade asks it again before spending. Levels live in a LevelHelper under an id made
 * of hero and stat, while stones are plain integer preferences. The stat bonus is not stored but
 * computed from the level on request.
 */
#include "src/data/equipment/EquipmentHelper.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/ValueDisplay.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"

namespace game {
namespace {
using engine::PlayerPrefs;

void store(const std::string& key, int value) {
    PlayerPrefs::setInt(key, value);
    PrefsArrayStore::Save();
}
}  // namespace

// mLevelStore is built from mKey, so mKey has to stay declared before it in the class.
EquipmentHelper::EquipmentHelper() : mKey(PrefKeyRoot::EquipmentHelper), mLevelStore({mKey}) {}

void EquipmentHelper::init() { mLevelStore.init({}, kMaxLevel, {mKey}); }

const std::vector<EquipmentProfessionBuff>& EquipmentHelper::listProfessionBuff() {
    static const std::vector<EquipmentProfessionBuff> rows = [] {
        std::vector<EquipmentProfessionBuff> list;
        // Every row gets the same gain per level: 4 attack, 5 defence and 30 hp.
        for (Profession p : enumValues<Profession>()) list.push_back({p, 4, 5, 30});
        return list;
    }();
    return rows;
}

// The id is heroId * 10 + stat, so hero 12 uses 121, 122 and 123 for its pieces. Only stats
// numbered below 10 fit: stat 10 of hero 12 would share id 130 with stat 0 of hero 13.
int EquipmentHelper::getLevel(int heroId, StatType statBuff) { return equipmentLevels().getLevel(buildHeroEquipmentLevelId(heroId, statBuff), 1); }
void EquipmentHelper::setLevel(int heroId, StatType statBuff, int newLevel) { equipmentLevels().setLevel(buildHeroEquipmentLevelId(heroId, statBuff), newLevel); }
void EquipmentHelper::increasingLevel(int heroId, StatType statBuff, int levelUp) { setLevel(heroId, statBuff, addClamped(getLevel(heroId, statBuff), levelUp)); }

int EquipmentHelper::getMaxLevelCanUpgrade(int heroId) {
    // Hero level 3 allows piece level 15; from hero level 4 on, the fixed cap of 20 decides.
    return std::min(kLevelsPerHeroLevel * HeroHelper::heroLevels().getLevel(heroId, 0), kMaxLevel);
}

bool EquipmentHelper::isReachedMaxLevelCanUpGrade(int heroId, StatType statBuff) { return getLevel(heroId, statBuff) >= getMaxLevelCanUpgrade(heroId); }

// The overloads taking a profession handle that profession's enhancement stones; those without one
// handle the shared advancement stones. The update functions take a signed change, and upgrade
// passes a negative one to spend.
int EquipmentHelper::getReserveStone(Profession profession) { return PlayerPrefs::getInt(SaveKeys::equipmentEnhancementStone(enumName(profession)), 0); }
void EquipmentHelper::setReserveStone(Profession profession, int amount) { store(SaveKeys::equipmentEnhancementStone(enumName(profession)), amount); }
void EquipmentHelper::updateReserveStone(Profession profession, int amount) { setReserveStone(profession, addClamped(getReserveStone(profession), amount)); }
int EquipmentHelper::getReserveStone() { return PlayerPrefs::getInt(std::string(SaveKeys::kEquipmentAdvancementStone), 0); }
void EquipmentHelper::setReserveStone(int amount) { store(std::string(SaveKeys::kEquipmentAdvancementStone), amount); }
void EquipmentHelper::updateReserveStone(int amount) { setReserveStone(addClamped(getReserveStone(), amount)); }

bool EquipmentHelper::canStep(const HeroAsset& heroAsset, StatType statBuff) {
    const int level = getLevel(heroAsset.id, statBuff);
    // The ceiling comes before the price: at hero level 1 a piece stops at level 5, whatever the
    // stock, until the hero reaches level 2.
    if (level >= getMaxLevelCanUpgrade(heroAsset.id)) return false;
    // Level 5 costs 2 * 1 + 1 = 3 advancement stones, while level 4 costs 4 * 4 + 1 = 17
    // enhancement stones. upgrade must keep this same split, or it would charge a stock that was
    // not checked.
    if (level % 5 == 0) return getReserveStone() >= getPriceAdvancementStoneUpgrade(level);
    return getReserveStone(heroAsset.profession) >= getPriceEnhancementStoneUpgrade(level);
}

bool EquipmentHelper::canUpgradeEquipment(const HeroAsset& heroAsset) {
    return std::any_of(std::begin(kPieces), std::end(kPieces), [&](StatType stat) { return canStep(heroAsset, stat); });
}

bool EquipmentHelper::upgrade(const HeroAsset& heroAsset, StatType statBuff) {
    if (!canStep(heroAsset, statBuff)) return false;
    // The level is read before the raise because it sets both the kind of stone and the price.
    const int level = getLevel(heroAsset.id, statBuff);
    if (level % 5 == 0)
        updateReserveStone(-getPriceAdvancementStoneUpgrade(level));
    else
        updateReserveStone(heroAsset.profession, -getPriceEnhancementStoneUpgrade(level));
    increasingLevel(heroAsset.id, statBuff, 1);
    // Announced only after the stones and the level are updated, so listeners that read them back
    // see the new state.
    OnHeroDataChanged::trigger(&heroAsset);
    CheckNotificationEvent::trigger();
    QuestHelper::countStepForQuest(TimedRewardId::QdEnhanceEquipment, 1);
    AchievementHelper::increasingValue(AchievementType::UpgradeEquipment, 1);
    return true;
}

float EquipmentHelper::getValueBuffIncrement(Profession profession, StatType buffStat) {
    for (const EquipmentProfessionBuff& row : listProfessionBuff()) {
        if (row.profession != profession) continue;
        switch (buffStat) {
            case StatType::Atk: return row.atk;
            case StatType::Def: return row.def;
            case StatType::Hp: return row.hp;
            default: return 0;
        }
    }
    return 0;
}

BuffValue EquipmentHelper::getStatBuffValueByLevel(const HeroAsset& heroAsset, StatType statBuff) {
    const float increment = getValueBuffIncrement(heroAsset.profession, statBuff);
    // Level 1 is the starting level and adds nothing. An attack piece at level 6 gives 4 * 5 = 20.
    return {increment * static_cast<float>(getLevel(heroAsset.id, statBuff) - 1), 0};
}

std::string EquipmentHelper::getEquipmentEffect(const EquipmentAsset& equipmentAsset, const TextLookup& text) {
    // Without values the text is returned unformatted, so any braces in it stay as written.
    if (equipmentAsset.listValue.empty()) return text(equipmentAsset.description);
    std::vector<FormatArg> args;
    // The order of listValue decides which placeholder each value fills: the first goes to {0},
    // the second to {1}.
    for (const ValueFormation& value : equipmentAsset.listValue) args.emplace_back(display::getDisplayedValue(value));
    return CommonUtils::FormatString(text(equipmentAsset.description), args);
}

}  // namespace game
