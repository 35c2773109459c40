#pragma once
// The research screens' stored marks: learnt abilities of the ability ring with their prices and buff,
// and the soul-ritual and trait marks (features whose steps the design data does not list yet).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "src/data/buffs/BuffHolder.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/resources/HelperSingleton.h"

namespace game {

enum class SoulRitualType : int { Mage = 0, Dragon = 1, King = 2, Divine = 3 };
enum class TraitResearchType : int { Hero = 0, Spell = 1 };

template <>
struct EnumNameList<SoulRitualType> {
    static constexpr std::array<std::string_view, 4> names{"Mage", "Dragon", "King", "Divine"};
};
template <>
struct EnumNameList<TraitResearchType> {
    static constexpr std::array<std::string_view, 2> names{"Hero", "Spell"};
};

struct SoulRitualInfo {
    SoulRitualType type = SoulRitualType::Mage;
    int id = 0;
    PackageType package = PackageType::None;
};

// One node of the ability ring; its id is its index in the ring.
struct AbilityNode {
    int ringIndex = 0;
    BuffFormation buffFormation;
};

enum class AbilityLearnResult { Learnt, NotEnough };

class ResearchHelper : public HelperSingleton<ResearchHelper>, public IHelperInit {
public:
    static constexpr std::string_view kPassNameSuffix = "Pass";

    void init() override {}
    void lateInit() override {}

    // The ring from the design data: each research record is a ring, its children the ring's nodes.
    static std::vector<AbilityNode> abilityRing();
    static int getAbilityPointPrice(int ringIndex) { return 10 * (ringIndex / 2) + 10; }
    static int getAbilityGoldPrice(int ringIndex) { return 8500 * ringIndex + 1500; }
    static bool isAbilityUnlocked(int id);
    static void setAbilityUnlocked(int id);
    // Red beans first, then gold; nothing changes unless both suffice.
    static AbilityLearnResult learnAbility(int nodeId);
    static BuffHolder buildResearchBuff();

    static const std::vector<SoulRitualInfo>& listSoulRitualInfo();
    static int getSoulRitualMaxUnlockedId(SoulRitualType type);
    static void setSoulRitualMaxIdUnlocked(SoulRitualType type, int id);
    static bool isSoulRitualItemUnlocked(SoulRitualType type, int id) { return getSoulRitualMaxUnlockedId(type) >= id; }
    static const SoulRitualInfo* getSoulRitualInfo(SoulRitualType type);
    // Mage always; another ritual once the previous one reached its listed step, and never while that
    // step is not listed.
    static bool isSoulRitualUnlocked(SoulRitualType type);
    static bool isSoulRitualChestClaimed(SoulRitualType type, int id);
    static void setSoulRitualChestClaimed(SoulRitualType type, int id);
    static PackageType getPackageTypeFromSoulRitualType(SoulRitualType ritualType) { return static_cast<PackageType>(30 + static_cast<int>(ritualType)); }
    // The ritual's pass is a one-time product of the store.
    static bool isRitualPassPurchased(SoulRitualType ritualType);
    // The record's buff as text, without a highlight colour.
    static std::string getStringResearchEffect(const SoulRitualAsset& asset);
    static std::string getStringResearchEffect(const ResearchAsset& asset);
    static std::string getSoulRitualPassName(SoulRitualType ritualType) { return enumName(ritualType) + std::string(kPassNameSuffix); }
    static bool isTraitResearchUnlocked(TraitResearchType researchType, int id);
    static void setTraitResearchUnlocked(TraitResearchType researchType, int id);

private:
    friend class HelperSingleton<ResearchHelper>;
    ResearchHelper() = default;
};

}  // namespace game
