#pragma once
// The run's spell weapons: the texts of spells and their upgrades, and the drop rates of spell training.
#include <map>
#include <string>
#include <vector>

#include "src/core/services/GameServices.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/CardEnums.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class SpellHelper {
public:
    SpellHelper() = delete;
    static void lateInit() {}

    static constexpr int kLevelSteps[] = {10, 20, 40, 60, 100, 150};

    // The class's display text for the three food classes; empty for any other.
    static std::string getSpellClassName(const SpellAsset& spellAsset);
    // The enum value's own name.
    static std::string getSpellClassName(SpellClass spellClass);
    // The spells of the design data by group, in design order.
    static const std::map<SpellGroup, std::vector<const SpellAsset*>>& spellsByGroup();
    static std::string buildStringListSpellInGroup(SpellGroup spellGroup);

    static bool isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgradeAsset) {
        return upgradeAsset.spellId != SpellId::None;
    }
    static std::string getSpellLeveUpgradeDescription(const SpellUpgradeAsset& upgradeAsset);
    static std::string getSpellTrainingDescription(const SpellUpgradeAsset& upgradeAsset);

    static float getSpellTrainingDropRateByGrade(ColorGrade grade) {
        switch (grade) {
            case ColorGrade::Green: return 0.8f;
            case ColorGrade::Blue: return 0.5f;
            case ColorGrade::Purple: return 0.3f;
            case ColorGrade::Red: return 0.1f;
            default: return 1.0f;
        }
    }

private:
    struct State {
        bool built = false;
        std::map<SpellGroup, std::vector<const SpellAsset*>> byGroup;
    };
    static State& state() { return GameServices::current().get<State>(); }
};

}  // namespace game
