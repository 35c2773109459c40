#pragma once
// The lobby button that opens the travel map.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/lobby/stages/PopupTravel.h"

namespace game {

class MetaTravel : public MetaPopupEntrance<PopupTravel> {};

}  // namespace game
