// The dialogs: one button, two buttons, and the ad-booster confirmation (two buttons).
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/Dialog.h"

namespace game::scenekit {
namespace {

// Builds the dialog windows from one function, where a flag chooses between one and two buttons,
// and registers a builder for each dialog id. Title, content and button captions start empty, and
// the Dialog component keeps pointers to them so they can be filled later. Clicks go to the
// component's left and right handlers.
engine::Text* textOf(engine::GameObject* go) { return go->getComponent<engine::Text>(); }

engine::GameObject* dialogWindow(std::string_view id, bool twoButtons) {
    engine::GameObject* go = windowFrame(std::string(id), {900, 640});
    auto* dialog = go->addComponent<Dialog>();
    dialog->textTitle = textOf(label("Title", go->transform(), "", {0, 260}, 56));
    dialog->textContent = textOf(label("Content", go->transform(), "", {0, 40}, 40));
    engine::Ref<Dialog> self(dialog);
    const engine::Vector2 buttonSize{twoButtons ? 380.0f : 420.0f, 120};
    // A lone button is centred, 420 wide and in the accept colour. In a pair, each is 380 wide and
    // centred 210 off the middle, so the left spans -400 to -20 and the right 20 to 400, and the
    // left takes the decline colour.
    engine::Button* left = textButton("ButtonLeft", go->transform(), "", {twoButtons ? -210.0f : 0.0f, -220},
                                      buttonSize, twoButtons ? kDeclineColor : kAcceptColor);
    dialog->textButtonLeft = left->gameObject()->getComponentInChildren<engine::Text>();
    left->onClick.addListener([self] {
        if (Dialog* d = self.get()) d->onClickButtonLeft();
    });
    if (twoButtons) {
        engine::Button* right = textButton("ButtonRight", go->transform(), "", {210, -220}, buttonSize, kAcceptColor);
        dialog->textButtonRight = right->gameObject()->getComponentInChildren<engine::Text>();
        right->onClick.addListener([self] {
            if (Dialog* d = self.get()) d->onClickButtonRight();
        });
    }
    return go;
}

void addDialog(std::string_view id, bool twoButtons) {
    // The lambda copies the view, not its characters, so the id's text must outlive the
    // registration.
    engine::Templates::add(CanvasGlobal::templatePath(id), [id, twoButtons] { return dialogWindow(id, twoButtons); });
}

}  // namespace

void registerDialogTemplates() {
    addDialog(CanvasGlobal::kDialogOneButtonId, false);
    addDialog(CanvasGlobal::kDialogTwoButtonId, true);
    addDialog(CanvasGlobal::kDialogConfirmAdBoosterId, true);
}

}  // namespace game::scenekit
