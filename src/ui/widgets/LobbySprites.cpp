/*
 * Builds art paths from a fixed folder and an enum name, and loads a sprite from such a path. The
 * builders only join strings; the resource lookup happens in load.
 */
#include "src/ui/widgets/LobbySprites.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/core/utils/EnumNames.h"

namespace game {

// What enumName returns becomes the last path segment unchanged, here and in the builders below,
// so renaming an enumerator's text means renaming its art too.
std::string LobbySprites::elemental(Elemental elemental) { return "lobby/elements/" + std::string(enumName(elemental)); }
std::string LobbySprites::profession(Profession profession) { return "lobby/professions/" + std::string(enumName(profession)); }
std::string LobbySprites::heroCardGrade(Grade grade) { return "ui/frames/" + std::string(enumName(grade)); }
std::string LobbySprites::ribbonGrade(Grade grade) { return "lobby/ribbons/" + std::string(enumName(grade)); }
std::string LobbySprites::pedestalGrade(Grade grade) { return "lobby/pedestals/" + std::string(enumName(grade)); }
std::string LobbySprites::stoneGrade(Grade grade) { return "gems/" + std::string(enumName(grade)); }
std::string LobbySprites::enhancementStone(Profession profession) { return "lobby/stones/" + std::string(enumName(profession)); }
// One fixed picture for every profession, unlike the enhancement stones.
std::string LobbySprites::advancementStone() { return "templates/reward-items/EquipmentAdvancementStone"; }

std::shared_ptr<engine::Sprite> LobbySprites::load(const std::string& path) {
    // Lets a caller pass an empty path for no picture without a resource lookup.
    if (path.empty()) return nullptr;
    return engine::Resources::load<engine::Sprite>(path);
}

}  // namespace game
