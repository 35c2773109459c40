#pragma once
// A cell of the formation replacement window: a tap hands it to the window instead of opening the hero.
#include "src/lobby/collections/ILvLobbyHeroBase.h"

namespace game {

class ILvReplacingFormationHero : public ILvLobbyHeroBase {
public:
    void onClick() override;
};

}  // namespace game
