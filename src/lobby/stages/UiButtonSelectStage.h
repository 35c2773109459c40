#pragma once
// The lobby button that opens the stage window.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/lobby/stages/PopupSelectStageV2.h"

namespace game {

class UiButtonSelectStage : public MetaPopupEntrance<PopupSelectStageV2> {};

}  // namespace game
