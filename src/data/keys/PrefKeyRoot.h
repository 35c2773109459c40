#pragma once
// The roots of every saved key. Their names are stored data: never rename a member.
#include <string_view>

namespace game {

enum class PrefKeyRoot {
    None = 0,
    CurrentPick = 1,
    LevelHelper = 2,
    ReservedCard = 3,
    ResourceHelper = 4,
    HeroHelper = 5,
    FormationHelper = 6,
    RelicHelper = 7,
    TowerHelper = 8,
    DungeonClearedWave = 9,
    DifficultyClearedWave = 10,
    HeroSkin = 11,
    EquipmentHelper = 12,
    StageHelper = 13,
};

// The member's name exactly as written above; "None" for a value outside the list.
std::string_view prefKeyRootName(PrefKeyRoot root);

}  // namespace game
