/*
 * Builds the consent sheet from widgets and reports the pressed button through the answer
 * function. Both buttons share one pending answer, which the first press empties, so later presses
 * do nothing.
 */
#include "engine/platform/native/ConsentFormWindow.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/native/NativeWidgets.h"
#include "engine/resources/TextTable.h"

namespace engine::native {

using namespace widgets;

GameObject* ConsentFormWindow::show(std::function<void(bool)> answer) {
    GameObject* sheet = widgets::sheet(kObjectName, kSortingOrder, Color{0, 0, 0, 0.6f});

    GameObject* card = box("Card", sheet->transform(), {0, 0}, {900, 760});
    flat(card, Color{0.96f, 0.96f, 0.97f, 1});
    caption(box("Title", card->transform(), {0, 260}, {820, 120}), Texts::get("nativeConsent.title"), 56);
    caption(box("Body", card->transform(), {0, 60}, {820, 260}), Texts::get("nativeConsent.body"), 38, Color{0.25f, 0.25f, 0.3f, 1});

    // One answer: the first press settles it and takes the sheet away.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // A Ref rather than a raw pointer, since the sheet may have been destroyed by other code
    // before a button is pressed.
    Ref<GameObject> self(sheet);
    auto choose = [pending, self](bool consented) {
        // An emptied function marks a settled form, so show() must be given a function that is not
        // empty.
        if (!*pending) return;
        // The answer is moved to a local and cleared before it runs, so a press arriving during
        // settle finds nothing left to report.
        auto settle = std::move(*pending);
        *pending = nullptr;
        if (GameObject* go = self.get()) Object::destroy(go);
        settle(consented);
    };
    button(kDeclineButton, card->transform(), Texts::get("nativeConsent.decline"), {-210, -250}, {360, 130}, Color{0.8f, 0.8f, 0.84f, 1})
        ->onClick.addListener([choose] { choose(false); });
    button(kConsentButton, card->transform(), Texts::get("nativeConsent.accept"), {210, -250}, {360, 130}, Color{0.26f, 0.52f, 0.96f, 1})
        ->onClick.addListener([choose] { choose(true); });
    return sheet;
}

}  // namespace engine::native
