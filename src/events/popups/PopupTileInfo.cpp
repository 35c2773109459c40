/*
 * Fills the tile window from the tile's event: name, description and a picture found by the
 * event's name.
 */
#include "src/events/popups/PopupTileInfo.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/board/map/Tile.h"
#include "src/board/map/TileEventHelper.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

// A null tile leaves the earlier content in place.
void PopupTileInfo::setData(const Tile* tile) {
    if (!tile) return;
    const TileEvent event = tile->tileEvent();
    if (engine::Text* name = textName.get()) name->setText(TileEventHelper::getNameTile(event));
    if (engine::Text* desc = textDesc.get()) desc->setText(TileEventHelper::getDescriptionTile(event));
    // The file name is enumName(event), so the picture files must keep matching those names.
    if (engine::Image* picture = container.get())
        picture->setSprite(engine::Resources::load<engine::Sprite>(
            ResourcePaths::join(ResourcePaths::kBoardEventPictures, enumName(event))));
}

}  // namespace game
