/*
 * Gives the tab its profession's icon at start, unless a sprite is already set.
 */
#include "src/lobby/collections/ButtonTabClass.h"

#include "src/ui/widgets/LobbySprites.h"

namespace game {

void ButtonTabClass::start() {
    if (engine::Image* image = icon.get(); image && !image->sprite()) image->setSprite(LobbySprites::load(LobbySprites::profession(profession)));
}

}  // namespace game
