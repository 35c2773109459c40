#include "src/lobby/settings/PopupSettingInGame.h"

#include "engine/resources/TextTable.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/settings/GameSettings.h"
#include "src/startup/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {
void show(const engine::Ref<ItemNode>& node, bool isOn) {
    if (ItemNode* n = node.get()) n->setPositive(isOn);
}
}  // namespace

void PopupSettingInGame::start() {
    if (GcQuorl* run = GcQuorl::instance()) run->pause();
    updateNodes();
}

void PopupSettingInGame::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed)
        if (GcQuorl* run = GcQuorl::instance()) run->resume();
    Popup::onPopupAction(action);
}

void PopupSettingInGame::updateNodes() {
    show(nodeMusic, GameSettings::music() > 0);
    show(nodeSound, GameSettings::soundFx() > 0);
    show(nodeVibration, GameSettings::isVibrationEnabled());
    show(nodeNotification, GameSettings::isNotificationsEnabled());
}

void PopupSettingInGame::onClickButtonMusic() {
    GameSettings::setMusicVolume(GameSettings::music() == 0 ? 1.0f : 0.0f);
    updateNodes();
}

void PopupSettingInGame::onClickButtonSound() {
    GameSettings::setSoundFxVolume(GameSettings::soundFx() == 0 ? 1.0f : 0.0f);
    updateNodes();
}

void PopupSettingInGame::onClickButtonVibration() {
    GameSettings::setVibration(!GameSettings::isVibrationEnabled());
    updateNodes();
}

void PopupSettingInGame::onClickButtonNotification() {
    GameSettings::setNotification(!GameSettings::isNotificationsEnabled());
    updateNodes();
}

void PopupSettingInGame::onClickButtonQuit() {
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    std::shared_ptr<DialogListener> dialog = global->showDialogTwoButton(
        engine::Texts::get("settingInGame.quit.title"), engine::Texts::get("settingInGame.quit.content"),
        engine::Texts::get("settingInGame.quit.leave"), engine::Texts::get("settingInGame.quit.stay"));
    engine::Ref<PopupSettingInGame> self(this);
    dialog->setActionOnLeftButtonClick([self] {
        if (PopupSettingInGame* popup = self.get()) popup->quitToLobby();
    });
    dialog->setOnClosedListener([self] {
        if (PopupSettingInGame* popup = self.get()) popup->Close();
    });
}

void PopupSettingInGame::quitToLobby() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->clearPopupCache("game::PopupBlackMarketRacingDice");
    SceneTransition::performSceneTransition2(SceneTransition::SCENE_LOBBY, engine::LoadSceneMode::Single, {});
    Close();
}

}  // namespace game
