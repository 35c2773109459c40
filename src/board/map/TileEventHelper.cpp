/*
 * Looks up tile event texts under keys built from the event's enum name and a part, "name" or
 * "description".
 */
#include "src/board/map/TileEventHelper.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/EnumNames.h"

namespace game {

namespace {
std::string textOf(TileEvent tileEvent, std::string_view part) {
    const int value = static_cast<int>(tileEvent);
    // Relies on enum order: an event numbered outside this range gets no text.
    if (value < static_cast<int>(TileEvent::Empty) || value > static_cast<int>(TileEvent::RacingDice)) return {};
    return engine::Texts::get("tileEvent." + std::string(enumName(tileEvent)) + "." + std::string(part));
}
}  // namespace

std::string TileEventHelper::getNameTile(TileEvent tileEvent) { return textOf(tileEvent, "name"); }

std::string TileEventHelper::getDescriptionTile(TileEvent tileEvent) { return textOf(tileEvent, "description"); }

}  // namespace game
