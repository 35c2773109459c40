#include "src/scenes/SceneKit.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::scenekit {

engine::GameObject* screenCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    go->addComponent<engine::CanvasScaler>()->setReferenceResolution(kDesignResolution);
    return go;
}

engine::Image* addFlatImage(engine::GameObject* go, engine::Color color) {
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(engine::Sprite::white());
    image->setColor(color);
    return image;
}

engine::GameObject* panel(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->stretchToParent();
    addFlatImage(go, color);
    return go;
}

engine::Text* addText(engine::GameObject* go, std::string text, int fontSize, engine::Color color) {
    auto* label = go->addComponent<engine::Text>();
    label->setText(std::move(text));
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::GameObject* uiBox(engine::Transform* parent, std::string name, engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(std::move(name), parent);
    engine::RectTransform* rt = go->rectTransform();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return go;
}

engine::GameObject* label(const std::string& name, engine::Transform* parent, const std::string& text,
                          engine::Vector2 position, int fontSize) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta({1000, 160});
    go->rectTransform()->setAnchoredPosition(position);
    auto* t = go->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    return go;
}

std::string countText(std::string_view stem, int count) {
    return text(std::string(stem) + (count == 1 ? ".one" : ".many"), count);
}

}  // namespace game::scenekit
