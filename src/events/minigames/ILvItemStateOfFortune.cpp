/*
 * Keeps the tile kind a reward stands for and shows the board picture whose file name is the
 * kind's enum name; the kind is stored even without an image.
 */
#include "src/events/minigames/ILvItemStateOfFortune.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

void ILvItemStateOfFortune::setData(TileEvent tileEvent) {
    tileEvent_ = tileEvent;
    if (engine::Image* image = container.get())
        image->setSprite(engine::Resources::load<engine::Sprite>(
            ResourcePaths::join(ResourcePaths::kBoardEventPictures, enumName(tileEvent))));
}

}  // namespace game
