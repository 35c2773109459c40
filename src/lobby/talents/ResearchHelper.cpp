/*
 * Keeps the research progress in the player's saved data and derives prices, buffs and unlock
 * states from it. Abilities are identified by their position in the flattened design rings, and
 * that position links abilityRing, the saved marks and buildResearchBuff. Rituals store one
 * highest step per type, while chests and traits have a mark for each id.
 */
#include "src/lobby/talents/ResearchHelper.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/board/player/BuffHelper.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {
namespace {
void setFlag(const std::string& key) {
    // SetBool and Save go together, so every mark set through here is stored at once.
    PrefsArrayStore::SetBool(key, true);
    PrefsArrayStore::Save();
}
}  // namespace

// Flattens the rings in design order. With rings of 1 and 6 nodes, the first holds id 0 and the
// second ids 1 to 6. As the position is also the save key, inserting or reordering nodes would
// attach existing marks to other abilities; new ones belong at the end.
std::vector<AbilityNode> ResearchHelper::abilityRing() {
    std::vector<AbilityNode> ring;
    const auto& rings = PersistenceAsset::instance().listResearch;
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (const ResearchAsset& node : rings[r].listChildAsset) ring.push_back({static_cast<int>(r), node.buffFormation});
    return ring;
}

bool ResearchHelper::isAbilityUnlocked(int id) { return PrefsArrayStore::GetBool(SaveKeys::researchAbility(id)); }
void ResearchHelper::setAbilityUnlocked(int id) { setFlag(SaveKeys::researchAbility(id)); }

AbilityLearnResult ResearchHelper::learnAbility(int nodeId) {
    const auto ring = abilityRing();
    // An id outside the ring gives NotEnough as well, so callers can't tell it from a lack of
    // currency.
    if (nodeId < 0 || nodeId >= static_cast<int>(ring.size())) return AbilityLearnResult::NotEnough;
    const int ringIndex = ring[static_cast<std::size_t>(nodeId)].ringIndex;
    // Ring 2, for example, costs 10 * (2 / 2) + 10 = 20 points and 8500 * 2 + 1500 = 18500 gold.
    const int points = getAbilityPointPrice(ringIndex), gold = getAbilityGoldPrice(ringIndex);
    if (RedBeanResource::value() < points || GoldResource::value() < gold) return AbilityLearnResult::NotEnough;
    RedBeanResource::tryToConsume(points);
    GoldResource::tryToConsume(gold);
    setAbilityUnlocked(nodeId);
    return AbilityLearnResult::Learnt;
}

// Adds up the buffs of the learned nodes from the saved marks at each call, so a holder built
// earlier doesn't pick up abilities learned later.
BuffHolder ResearchHelper::buildResearchBuff() {
    BuffHolder holder;
    const auto ring = abilityRing();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!isAbilityUnlocked(static_cast<int>(i))) continue;
        const BuffFormation& buff = ring[i].buffFormation;
        holder.update(buff.target, buff.buffValue.value, buff.buffValue.isPercentage);
    }
    return holder;
}

const std::vector<SoulRitualInfo>& ResearchHelper::listSoulRitualInfo() {
    // Static because the function returns a reference. While the list is empty, getSoulRitualInfo
    // finds nothing and no ritual but Mage counts as unlocked.
    static const std::vector<SoulRitualInfo> none;
    return none;
}

// One number stands for all steps up to it: a stored 3 unlocks ids 1, 2 and 3. The default of 0
// means that id 0 counts as unlocked from the start.
int ResearchHelper::getSoulRitualMaxUnlockedId(SoulRitualType type) { return engine::PlayerPrefs::getInt(SaveKeys::ritualProgress(enumName(type)), 0); }

void ResearchHelper::setSoulRitualMaxIdUnlocked(SoulRitualType type, int id) {
    engine::PlayerPrefs::setInt(SaveKeys::ritualProgress(enumName(type)), id);
    PrefsArrayStore::Save();
}

const SoulRitualInfo* ResearchHelper::getSoulRitualInfo(SoulRitualType type) {
    for (const SoulRitualInfo& info : listSoulRitualInfo())
        if (info.type == type) return &info;
    return nullptr;
}

bool ResearchHelper::isSoulRitualUnlocked(SoulRitualType type) {
    // Also protects the subtraction below: Mage is 0 and has no previous ritual, while Dragon (1)
    // leads to Mage (0).
    if (type == SoulRitualType::Mage) return true;
    const auto previous = static_cast<SoulRitualType>(static_cast<int>(type) - 1);
    const SoulRitualInfo* step = getSoulRitualInfo(previous);
    return step && isSoulRitualItemUnlocked(previous, step->id);
}

bool ResearchHelper::isSoulRitualChestClaimed(SoulRitualType type, int id) { return PrefsArrayStore::GetBool(SaveKeys::ritualChest(enumName(type), id)); }
// The key contains the enum's name, so renaming an entry would lose its stored marks; the trait
// keys work the same way.
void ResearchHelper::setSoulRitualChestClaimed(SoulRitualType type, int id) { setFlag(SaveKeys::ritualChest(enumName(type), id)); }
bool ResearchHelper::isTraitResearchUnlocked(TraitResearchType researchType, int id) {
    return PrefsArrayStore::GetBool(SaveKeys::traitUnlocked(enumName(researchType), id));
}
void ResearchHelper::setTraitResearchUnlocked(TraitResearchType researchType, int id) { setFlag(SaveKeys::traitUnlocked(enumName(researchType), id)); }

bool ResearchHelper::isRitualPassPurchased(SoulRitualType ritualType) {
    // The package type is 30 plus the ritual's value, so King (2) looks up 32. A type without a
    // package counts as not purchased.
    const ProductPackageAsset* package = ProductPackageHelper::getPackageAsset(getPackageTypeFromSoulRitualType(ritualType));
    return package && IapHelper::isOneTimeProductPurchased(package->pid());
}

std::string ResearchHelper::getStringResearchEffect(const SoulRitualAsset& asset) {
    return BuffHelper::getStringBuffEffect(asset.buffFormation, std::string());
}

std::string ResearchHelper::getStringResearchEffect(const ResearchAsset& asset) {
    return BuffHelper::getStringBuffEffect(asset.buffFormation, std::string());
}

}  // namespace game
