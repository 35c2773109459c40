/*
 * Checks and saves the typed name. Editing just strips line breaks and hides the invalid marker;
 * the rule is applied when save is clicked. A valid name is stored, announced and the popup
 * closed, in that order.
 */
#include "src/lobby/entrances/PopupNickName.h"

#include <string>

#include "engine/platform/Application.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/settings/UserAccount.h"
#include "src/lobby/entrances/NickNameRule.h"

namespace game {

void PopupNickName::start() {
    if (engine::GameObject* marker = markerInvalid.get()) marker->setActive(false);
    // The label's own text is the format string and is overwritten by the result, so this works on
    // the first run only.
    if (engine::Text* ask = textAsk.get()) ask->setText(CommonUtils::FormatString(ask->text(), engine::Application::productName()));
    if (engine::Text* limit = textLimit.get()) limit->setText(CommonUtils::FormatString(limit->text(), minLength, maxLength));
}

void PopupNickName::onInputValueChanged() {
    if (engine::GameObject* marker = markerInvalid.get()) marker->setActive(false);
    engine::InputField* input = inputField.get();
    if (!input) return;
    std::string text = input->text();
    // The search resumes at the same place because erasing pulls the rest forward: two breaks in a
    // row are both found at that index.
    for (std::size_t at = text.find(kDroppedText); at != std::string::npos; at = text.find(kDroppedText, at))
        text.erase(at, kDroppedText.size());
    // Written back only when something was dropped, and without notifying, so this handler is not
    // called again by its own edit.
    if (text != input->text()) input->setTextWithoutNotify(text);
}

bool PopupNickName::isInputFieldValid() const {
    const engine::InputField* input = inputField.get();
    return input && NickNameRule::isValid(input->text(), minLength, maxLength);
}

void PopupNickName::onClickButtonSave() {
    if (!isInputFieldValid()) {
        if (engine::GameObject* marker = markerInvalid.get()) marker->setActive(true);
        return;
    }
    // The input exists here, since isInputFieldValid fails without it.
    UserAccount::saveUsername(inputField.get()->text());
    // Follows the save, so listeners can read the new name.
    EventManager::TriggerEvent(UsernameUpdatedEvent{});
    Close();
}

}  // namespace game
