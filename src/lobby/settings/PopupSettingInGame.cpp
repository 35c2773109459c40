/*
 * Stops the run for its settings window and leads back to the lobby. start() pauses the run, and
 * the Closed action resumes it if it still exists. The switch handlers change a setting through
 * SettingSwitches and redraw all four nodes from the stored values. Quitting goes through a dialog
 * whose callbacks end in quitToLobby() or a plain Close().
 */
#include "src/lobby/settings/PopupSettingInGame.h"

#include "engine/resources/TextTable.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/lobby/settings/SettingSwitches.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupSettingInGame::start() {
    if (GcQuorl* run = partner<GcQuorl>("PopupSettingInGame")) run->pause();
    updateNodes();
}

void PopupSettingInGame::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed)
        // The window may close as the scene unloads, after the run.
        if (GcQuorl* run = GcQuorl::instance()) run->resume();
    // Every action, Closed included, is passed on, so the base class does its own handling after
    // the run has resumed.
    Popup::onPopupAction(action);
}

void PopupSettingInGame::updateNodes() {
    SettingSwitches::show(nodeMusic.get(), nodeSound.get(), nodeVibration.get(), nodeNotification.get());
}

void PopupSettingInGame::onClickButtonMusic() {
    SettingSwitches::toggleMusic();
    updateNodes();
}

void PopupSettingInGame::onClickButtonSound() {
    SettingSwitches::toggleSound();
    updateNodes();
}

void PopupSettingInGame::onClickButtonVibration() {
    SettingSwitches::toggleVibration();
    updateNodes();
}

void PopupSettingInGame::onClickButtonNotification() {
    SettingSwitches::toggleNotification();
    updateNodes();
}

void PopupSettingInGame::onClickButtonQuit() {
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    // Here the left button leaves and the right one stays, the reverse of the lobby window's exit
    // dialog, so the action below belongs to the left.
    std::shared_ptr<DialogListener> dialog = global->showDialogTwoButton(
        engine::Texts::get("settingInGame.quit.title"), engine::Texts::get("settingInGame.quit.content"),
        engine::Texts::get("settingInGame.quit.leave"), engine::Texts::get("settingInGame.quit.stay"));
    engine::Ref<PopupSettingInGame> self(this);
    dialog->setActionOnLeftButtonClick([self] {
        if (PopupSettingInGame* popup = self.get()) popup->quitToLobby();
    });
    // Once the dialog has closed this window closes too, so a player who stays returns to the run
    // and not to the switches.
    dialog->setOnClosedListener([self] {
        if (PopupSettingInGame* popup = self.get()) popup->Close();
    });
}

void PopupSettingInGame::quitToLobby() {
    // The key is written out as text in the same form as the kCacheKey constants, so it must
    // change together with the key of the window it names.
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->clearPopupCache("game::PopupBlackMarketRacingDice");
    SceneTransition::performSceneTransition2(SceneTransition::SCENE_LOBBY, engine::LoadSceneMode::Single, {});
    Close();
}

}  // namespace game
