/*
 * Shows the selected stage's number, name and island along with the battle pass level and
 * progress. updateUi() redraws all of it, while refreshBattlePass() redraws the pass alone.
 * Listening is tied to being enabled, so changes made while disabled are not heard here. A tap on
 * the stage icon opens the stage list, whose choice is sent out as SelectingStageChangedEvent.
 */
#include "src/lobby/shell/UiLobbyListStage.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/shell/ItemStageInfo.h"
#include "src/lobby/shell/PopupListStage.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void UiLobbyListStage::onEnable() {
    EventManager::AddListener<SelectingStageChangedEvent>(this);
    EventManager::AddListener<OnQuestClaimed>(this);
}

void UiLobbyListStage::onDisable() {
    EventManager::RemoveListener<SelectingStageChangedEvent>(this);
    EventManager::RemoveListener<OnQuestClaimed>(this);
}

void UiLobbyListStage::updateUi() {
    // Stage ids count from 1 and the index from 0, so index 4 shows and looks up stage 5.
    const int id = StageHelper::currentStageIndex() + 1;
    const StageAsset* asset = PersistenceAsset::instance().getStage(id);
    // A stage without an asset gets an empty name; its number and the separator still show.
    const std::string name = asset ? engine::Texts::get(asset->displayName) : std::string();
    if (textNameStage) textNameStage->setText(std::to_string(id) + engine::Texts::get("lobby.world.nameSeparator") + name);
    ItemStageInfo::showIsland(islandContainer, id);
    refreshBattlePass();
}

void UiLobbyListStage::refreshBattlePass() {
    if (textLevelBattlePass) textLevelBattlePass->setText(std::to_string(BattlePassHelper::levelRounded()));
    if (progressBarBattlePass) progressBarBattlePass->setValue(BattlePassHelper::getPercentToLevelUp());
}

void UiLobbyListStage::onClickStageIcon() {
    // Without a global canvas the tap does nothing.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupListStage>();
}

}  // namespace game
