#include "src/lobby/collections/ButtonElementalCounter.h"

#include "src/lobby/collections/LobbySprites.h"

namespace game {

void ButtonElementalCounter::start() {
    if (icon) icon->setSprite(LobbySprites::load(LobbySprites::elemental(elemental)));
}

}  // namespace game
