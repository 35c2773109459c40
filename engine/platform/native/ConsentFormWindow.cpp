#include "engine/platform/native/ConsentFormWindow.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::native {
namespace {

Image* flat(GameObject* go, Color color) {
    auto* image = go->addComponent<Image>();
    image->setSprite(Sprite::white());
    image->setColor(color);
    return image;
}

GameObject* box(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta(size);
    go->rectTransform()->setAnchoredPosition(position);
    return go;
}

Text* caption(GameObject* go, const std::string& text, int fontSize) {
    auto* label = go->addComponent<Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->setColor(Color{0.1f, 0.1f, 0.12f, 1});
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setRaycastTarget(false);
    return label;
}

Button* button(const char* name, Transform* parent, const std::string& text, Vector2 position, Color color) {
    GameObject* go = box(name, parent, position, {360, 130});
    auto* b = go->addComponent<Button>();
    b->setTargetGraphic(flat(go, color));
    GameObject* label = GameObject::createUi(std::string(name) + "Label", go->transform());
    label->rectTransform()->stretchToParent();
    caption(label, text, 44);
    return b;
}

}  // namespace

GameObject* ConsentFormWindow::show(std::function<void(bool)> answer) {
    GameObject* sheet = GameObject::createUi(kObjectName);
    sheet->addComponent<Canvas>()->setSortingOrder(kSortingOrder);
    sheet->addComponent<CanvasScaler>()->setReferenceResolution({1080, 1920});
    GameObject* shade = GameObject::createUi("Shade", sheet->transform());
    shade->rectTransform()->stretchToParent();
    flat(shade, Color{0, 0, 0, 0.6f});  // takes every touch meant for the game below

    GameObject* card = box("Card", sheet->transform(), {0, 0}, {900, 760});
    flat(card, Color{0.96f, 0.96f, 0.97f, 1});
    caption(box("Title", card->transform(), {0, 260}, {820, 120}), Texts::get("nativeConsent.title"), 56);
    caption(box("Body", card->transform(), {0, 60}, {820, 260}), Texts::get("nativeConsent.body"), 38)->setColor(Color{0.25f, 0.25f, 0.3f, 1});

    // One answer: the first press settles it and takes the sheet away.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    Ref<GameObject> self(sheet);
    auto choose = [pending, self](bool consented) {
        if (!*pending) return;
        auto settle = std::move(*pending);
        *pending = nullptr;
        if (GameObject* go = self.get()) Object::destroy(go);
        settle(consented);
    };
    button(kDeclineButton, card->transform(), Texts::get("nativeConsent.decline"), {-210, -250}, Color{0.8f, 0.8f, 0.84f, 1})
        ->onClick.addListener([choose] { choose(false); });
    button(kConsentButton, card->transform(), Texts::get("nativeConsent.accept"), {210, -250}, Color{0.26f, 0.52f, 0.96f, 1})
        ->onClick.addListener([choose] { choose(true); });
    return sheet;
}

}  // namespace engine::native
