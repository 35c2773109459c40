/*
 * Sets the icon for the button's element at start, so elemental must be assigned before then.
 */
#include "src/lobby/collections/ButtonElementalCounter.h"

#include "src/ui/widgets/LobbySprites.h"

namespace game {

void ButtonElementalCounter::start() {
    if (icon) icon->setSprite(LobbySprites::load(LobbySprites::elemental(elemental)));
}

}  // namespace game
