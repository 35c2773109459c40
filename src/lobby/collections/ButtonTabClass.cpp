#include "src/lobby/collections/ButtonTabClass.h"

#include "src/lobby/collections/LobbySprites.h"

namespace game {

void ButtonTabClass::start() {
    if (icon) icon->setSprite(LobbySprites::load(LobbySprites::profession(profession)));
}

}  // namespace game
