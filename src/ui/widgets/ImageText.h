#pragma once
// A picture with a label; the label's object fits its size to the text when it carries a size fitter.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace game {

class ImageText : public engine::Behaviour {
public:
    engine::Image* icon = nullptr;
    engine::Text* textContent = nullptr;

    void reset() {
        icon = gameObject()->getComponent<engine::Image>();
        textContent = gameObject()->getComponentInChildren<engine::Text>(true);
    }
    void setSprite(std::shared_ptr<engine::Sprite> sprite) {
        if (icon) icon->setSprite(std::move(sprite));
    }
    void setColor(engine::Color color) {
        if (icon) icon->setColor(color);
        if (textContent) textContent->setColor(color);
    }
    void setText(std::string content) {
        if (textContent) textContent->setText(std::move(content));
        if (gameObject()->getComponent<engine::ContentSizeFitter>())
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(gameObject()->rectTransform());
    }
};

}  // namespace game
