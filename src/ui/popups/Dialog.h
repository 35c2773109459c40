#pragma once
// A message window with a title, a text and one or two buttons. The opener configures the returned
// DialogListener; the dialog shows the texts and routes the clicks. The back key closes it like any popup,
// running no button's callback.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/DialogListener.h"
#include "src/ui/popups/Popup.h"

namespace game {

class Dialog : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::Dialog";
    // Dialogs open under the ids of CanvasGlobal; this is the two-button one.
    static constexpr std::string_view kTemplateName = "DialogTwoButton";

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Text> textButtonLeft;
    engine::Ref<engine::Text> textButtonRight;  // none in the one-button template
    std::shared_ptr<DialogListener> listener;

    // An empty title removes the title element from this dialog.
    void setText(const std::string& title, const std::string& content, const std::string& button,
                 std::shared_ptr<DialogListener> dialogListener);
    void setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                 const std::string& buttonRight, std::shared_ptr<DialogListener> dialogListener);
    void setListener(std::shared_ptr<DialogListener> dialogListener) { listener = std::move(dialogListener); }

    void onClickButtonLeft() { onClickButton(&DialogListener::button1Action); }
    void onClickButtonRight() { onClickButton(&DialogListener::button2Action); }

    void onPopupAction(PopupAction action) override;

private:
    void onClickButton(std::function<void()> DialogListener::*action);
};

}  // namespace game
