/*
 * Ties the play button to the selected stage: a press hands its index to GameHelper, and the label
 * is rewritten at the start and at each change of selection heard while enabled.
 */
#include "src/lobby/shell/ButtonPlay.h"

#include "engine/resources/TextTable.h"
#include "src/board/run/GameHelper.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/stages/StageHelper.h"

namespace game {

bool ButtonPlay::onClick() { return GameHelper::checkToEnterGameStage(StageHelper::currentStageIndex()); }

void ButtonPlay::onEnable() { EventManager::AddListener<SelectingStageChangedEvent>(this); }
void ButtonPlay::onDisable() { EventManager::RemoveListener<SelectingStageChangedEvent>(this); }

void ButtonPlay::refreshLabel() {
    // Indices count from 0 and the label from 1, so index 4 reads as stage 5.
    ComponentExtensions::trySetTextUi(gameObject(),
                                      CommonUtils::FormatString(engine::Texts::get("lobby.world.stageNumber"), StageHelper::currentStageIndex() + 1));
}

}  // namespace game
