#pragma once
// Small builders for UI test scenes: an overlay canvas on the 1080 x 1920 design and boxes in it placed
// by their centre in canvas units from the bottom left.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uikit {

inline engine::GameObject* canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::Screen::setSize(1080, 1920);
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    go->addComponent<engine::CanvasScaler>();
    return go;
}

// A child anchored at its parent's bottom left, so that centre is in the parent's units from there.
inline engine::GameObject* box(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                               engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent->transform());
    engine::RectTransform* rt = go->rectTransform();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return go;
}

inline engine::Image* image(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                            engine::Vector2 size) {
    return box(parent, name, centre, size)->addComponent<engine::Image>();
}

}  // namespace uikit
