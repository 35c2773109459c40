/*
 * Assembles simple windows out of the engine's own UI components. A sheet is the root with its own
 * canvas; boxes, captions and buttons are then parented below it, and each helper returns the
 * object or component it made so the caller can go on configuring it.
 */
#include "engine/platform/native/NativeWidgets.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::native::widgets {

Image* flat(GameObject* go, Color color) {
    auto* image = go->addComponent<Image>();
    // A plain white sprite multiplied by the colour gives a solid fill of that colour.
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

Text* caption(GameObject* go, const std::string& text, int fontSize, Color color) {
    auto* label = go->addComponent<Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setAlignment(TextAnchor::MiddleCenter);
    // In a button the label is stretched over the whole face, so it is kept out of raycasts and
    // leaves the hit to the image beneath.
    label->setRaycastTarget(false);
    return label;
}

Button* button(const char* name, Transform* parent, const std::string& text, Vector2 position, Vector2 size, Color color) {
    GameObject* go = box(name, parent, position, size);
    auto* b = go->addComponent<Button>();
    // The image goes on the button's own object and serves as its target graphic, so the face has
    // the size given to box().
    b->setTargetGraphic(flat(go, color));
    GameObject* label = GameObject::createUi(std::string(name) + "Label", go->transform());
    label->rectTransform()->stretchToParent();
    caption(label, text, 44);
    return b;
}

GameObject* sheet(const char* name, int sortingOrder, Color shade) {
    GameObject* root = GameObject::createUi(name);
    root->addComponent<Canvas>()->setSortingOrder(sortingOrder);
    // Positions and sizes inside a sheet are thus laid out against a 1080 by 1920 portrait
    // reference.
    root->addComponent<CanvasScaler>()->setReferenceResolution({1080, 1920});
    // The shade is made before the sheet is returned, so it is the first child and whatever the
    // caller adds to the root comes after it.
    GameObject* back = GameObject::createUi("Shade", root->transform());
    back->rectTransform()->stretchToParent();
    flat(back, shade);
    return root;
}

}  // namespace engine::native::widgets
