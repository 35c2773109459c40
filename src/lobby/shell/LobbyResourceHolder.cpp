/*
 * Fills the lobby's sprite maps and event list in one pass, so a lookup by a profession or grade
 * not listed in these loops finds no entry.
 */
#include "src/lobby/shell/LobbyResourceHolder.h"

#include "src/ui/widgets/LobbySprites.h"

namespace game {

void LobbyResourceHolder::load() {
    iconEquipmentAdvancementStone = LobbySprites::load(LobbySprites::advancementStone());
    // Cleared so that a second load() does not list events twice; the maps just overwrite their
    // keys.
    listEventAttendanceAsset.clear();
    // Keeps pointers, not copies: they hold only while the design data's list stays in place.
    for (const EventAttendanceAsset& asset : PersistenceAsset::instance().listEventAttendance) listEventAttendanceAsset.push_back(&asset);
    for (Profession p : {Profession::Vanguard, Profession::Ronin, Profession::Luminar, Profession::Arcanist, Profession::Striker})
        mapIconEquipmentEnhancementStone[p] = LobbySprites::load(LobbySprites::enhancementStone(p));
    for (Grade g : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary}) {
        mapGradeFrameItemPack[g] = LobbySprites::load(LobbySprites::heroCardGrade(g));
        mapSpritePedestalGrade[g] = LobbySprites::load(LobbySprites::pedestalGrade(g));
        mapSpriteBgGrade[g] = LobbySprites::load(LobbySprites::ribbonGrade(g));
    }
}

}  // namespace game
