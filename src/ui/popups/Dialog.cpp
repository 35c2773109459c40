/*
 * Fills a popup's texts from the caller and reports the pressed button through a shared
 * DialogListener. The show functions open the window, give it a fresh listener and return that
 * same one, so callers attach their callbacks once the dialog is already up. A click then runs the
 * chosen callback before or after closing, as the listener's flag says.
 */
#include "src/ui/popups/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
// Empties the slot before calling, so a callback that leads back here finds nothing to run twice.
void runOnce(std::function<void()>& action) {
    if (auto callback = std::exchange(action, {})) callback();
}
}  // namespace

void Dialog::setText(const std::string& title, const std::string& content, const std::string& button,
                     std::shared_ptr<DialogListener> dialogListener) {
    if (engine::Text* t = textTitle.get()) {
        if (title.empty()) {
            engine::Object::destroy(t->gameObject());
            textTitle = {};
        } else {
            t->setText(title);
        }
    }
    if (engine::Text* t = textContent.get()) t->setText(content);
    if (engine::Text* t = textButtonLeft.get()) t->setText(button);
    listener = std::move(dialogListener);
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                     const std::string& buttonRight, std::shared_ptr<DialogListener> dialogListener) {
    // The single-button form fills the left button, leaving just the right label to set.
    setText(title, content, buttonLeft, std::move(dialogListener));
    if (engine::Text* t = textButtonRight.get()) t->setText(buttonRight);
}

void Dialog::onClickButton(std::function<void()> DialogListener::*action) {
    if (isClosing()) return;  // a second click while it closes
    // This copy keeps the clicked listener alive until the close finishes, even if setText
    // installs another one meanwhile.
    std::shared_ptr<DialogListener> shown = listener;
    if (!shown) {
        Close(std::function<void()>{});
        return;
    }
    // With the flag false the callback runs here and the close handler skips it; with it true, the
    // reverse.
    if (!shown->isCallbackOnClosed) runOnce((*shown).*action);
    Close([shown, action] {
        if (shown->isCallbackOnClosed) runOnce((*shown).*action);
    });
}

void Dialog::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed && listener && listener->onClosedCallback) {
        // Called through a copy, so the callback may replace the listener or its own slot while
        // running.
        auto callback = listener->onClosedCallback;
        callback();
    }
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content,
                                                                  const std::string& button) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = showPopup<Dialog>(kDialogOneButtonId)) dialog->setText(title, content, button, listener);
    // Returned even when no dialog opened, so callers need no null check; their callbacks then
    // simply never run.
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = showPopup<Dialog>(kDialogTwoButtonId))
        dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    auto listener = std::make_shared<DialogListener>();
    // Decline is the left button and accept the right one.
    if (Dialog* dialog = showPopup<Dialog>(kDialogConfirmAdBoosterId))
        dialog->setText(engine::Texts::get("dialog.adBooster.title"), textContent,
                        engine::Texts::get("dialog.adBooster.decline"), engine::Texts::get("dialog.adBooster.accept"),
                        listener);
    return listener;
}

}  // namespace game
