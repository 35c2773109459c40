#pragma once
// The lobby button that opens the play-mode window.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/lobby/stages/PopupSelectPlayMode.h"

namespace game {

class UiButtonSelectPlayMode : public MetaPopupEntrance<PopupSelectPlayMode> {};

}  // namespace game
