#include "src/lobby/collections/ButtonTabElemental.h"

#include "src/lobby/collections/LobbySprites.h"

namespace game {

void ButtonTabElemental::start() {
    if (icon) icon->setSprite(LobbySprites::load(LobbySprites::elemental(elemental)));
}

}  // namespace game
