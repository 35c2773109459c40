#pragma once
// A battle-deck slot of the hero page: an entry with nothing of its own.
#include "src/lobby/collections/ILvLobbyHeroBase.h"

namespace game {

class ILvBattleDeckHero : public ILvLobbyHeroBase {};

}  // namespace game
