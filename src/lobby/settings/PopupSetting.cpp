/*
 * Connects the lobby's settings window to the stored settings, the user account and the clipboard.
 * Each switch handler changes its setting through SettingSwitches and then calls updateUi(), which
 * rereads the stored values, so the nodes hold no state that could drift from them. Renaming and
 * quitting open further windows through CanvasGlobal, and their effect comes later, in callbacks
 * that run after the handler has returned.
 */
#include "src/lobby/settings/PopupSetting.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "src/data/settings/UserAccount.h"
#include "src/lobby/settings/SettingSwitches.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/PlayerWords.h"

namespace game {

void PopupSetting::onEnable() {
    Popup::onEnable();
    updateUi();
}

void PopupSetting::updateUi() {
    SettingSwitches::show(nodeMusic.get(), nodeSound.get(), nodeVibration.get(), nodeNotification.get());
    if (engine::Text* id = textUserId.get()) id->setText(std::to_string(GameSettings::uuid()));
    updateTextName();
}

void PopupSetting::updateTextName() {
    const UserAccount* user = UserAccount::mainUser();
    PlayerWords::show(textName.get(), user ? user->userName : std::string(), UserAccount::hasOwnName());
}

void PopupSetting::onClickButtonMusic() {
    SettingSwitches::toggleMusic();
    updateUi();
}

void PopupSetting::onClickButtonSound() {
    SettingSwitches::toggleSound();
    updateUi();
}

void PopupSetting::onClickButtonVibration() {
    SettingSwitches::toggleVibration();
    updateUi();
}

void PopupSetting::onClickButtonNotification() {
    SettingSwitches::toggleNotification();
    updateUi();
}

void PopupSetting::onClickButtonCopyUserId() {
    engine::Text* id = textUserId.get();
    // Copies the text on show rather than reading the id again, so the clipboard matches what the
    // player sees. An absent label gives an empty string.
    engine::Clipboard::setText(id ? id->text() : std::string());
    if (CanvasGlobal* global = CanvasGlobal::instance())
        global->showToast(engine::Texts::get("setting.userId.copied"), kToastSeconds);
}

void PopupSetting::onClickButtonRename() {
    CanvasGlobal* global = CanvasGlobal::instance();
    Popup* nickName = global ? global->showPopupNickName() : nullptr;
    if (!nickName) return;
    // The rename ends after this handler has returned, and this window may be gone by then, so the
    // listener goes through a Ref. Just the name can have changed, so the rest is not redrawn.
    engine::Ref<PopupSetting> self(this);
    nickName->onClosedListener = [self] {
        if (PopupSetting* popup = self.get()) popup->updateTextName();
    };
}

void PopupSetting::onClickButtonExit() {
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    // The last two texts label the left and the right button. Quitting hangs on the right one
    // alone, so swapping the labels means moving the action as well.
    global->showDialogTwoButton(engine::Texts::get("setting.exit.title"), engine::Texts::get("setting.exit.content"),
                                engine::Texts::get("setting.exit.stay"), engine::Texts::get("setting.exit.quit"))
        ->setActionOnRightButtonClick([] {
            engine::Debug::log("PopupSetting: the player quits the game");
            engine::Application::quit();
        });
}

}  // namespace game
