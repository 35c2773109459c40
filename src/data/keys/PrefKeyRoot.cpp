/*
 * Maps each root to the text that begins its saved keys, so a changed string here would leave
 * existing saves unreachable under their old keys.
 */
#include "src/data/keys/PrefKeyRoot.h"

namespace game {

std::string_view prefKeyRootName(PrefKeyRoot root) {
    switch (root) {
        case PrefKeyRoot::None: return "None";
        case PrefKeyRoot::CurrentPick: return "CurrentPick";
        case PrefKeyRoot::LevelHelper: return "LevelHelper";
        case PrefKeyRoot::ReservedCard: return "ReservedCard";
        case PrefKeyRoot::ResourceHelper: return "ResourceHelper";
        case PrefKeyRoot::HeroHelper: return "HeroHelper";
        case PrefKeyRoot::FormationHelper: return "FormationHelper";
        case PrefKeyRoot::RelicHelper: return "RelicHelper";
        case PrefKeyRoot::TowerHelper: return "TowerHelper";
        case PrefKeyRoot::DungeonClearedWave: return "DungeonClearedWave";
        case PrefKeyRoot::DifficultyClearedWave: return "DifficultyClearedWave";
        case PrefKeyRoot::HeroSkin: return "HeroSkin";
        case PrefKeyRoot::EquipmentHelper: return "EquipmentHelper";
        case PrefKeyRoot::StageHelper: return "StageHelper";
    }
    // Reached only by a value cast from outside the listed members; its keys would then start with
    // the same text as those of PrefKeyRoot::None.
    return "None";
}

}  // namespace game
