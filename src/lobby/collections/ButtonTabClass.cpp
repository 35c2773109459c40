#include "src/lobby/collections/ButtonTabClass.h"

#include "src/lobby/collections/LobbySprites.h"

namespace game {

void ButtonTabClass::start() {
    if (engine::Image* image = icon.get(); image && !image->sprite()) image->setSprite(LobbySprites::load(LobbySprites::profession(profession)));
}

}  // namespace game
