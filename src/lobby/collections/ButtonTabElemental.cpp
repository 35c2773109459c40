/*
 * Gives the tab its element's icon at start, unless a sprite is already set.
 */
#include "src/lobby/collections/ButtonTabElemental.h"

#include "src/ui/widgets/LobbySprites.h"

namespace game {

void ButtonTabElemental::start() {
    if (engine::Image* image = icon.get(); image && !image->sprite()) image->setSprite(LobbySprites::load(LobbySprites::elemental(elemental)));
}

}  // namespace game
