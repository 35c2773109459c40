/*
 * Builds hero figures and sets sprites and captions for the mini-games. heroFigure settles which
 * path to show and leaves the loading to setPicture, which puts up a placeholder when a path
 * yields no sprite.
 */
#include "src/events/minigames/MiniGameArt.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

engine::GameObject* MiniGameArt::heroFigure(engine::Transform* parent, int heroId, float size, std::string_view fallback) {
    engine::GameObject* go = engine::GameObject::createUi("Hero" + std::to_string(heroId), parent);
    go->rectTransform()->setSizeDelta({size, size});
    auto* image = go->addComponent<engine::Image>();
    // The figure is only a picture, so it must not catch presses meant for what lies beneath it.
    image->setRaycastTarget(false);
    const std::string path =
        ResourcePaths::join(ResourcePaths::join(ResourcePaths::kHeroPreviewCanvases, std::to_string(heroId)), "0");
    const std::shared_ptr<engine::Sprite> own = engine::Resources::load<engine::Sprite>(path);
    // Loading can return a placeholder instead of null, so both are checked; otherwise a hero
    // without art would show the placeholder and not the fallback.
    setPicture(image, own && !own->isPlaceholder() ? std::string_view(path) : fallback);
    return go;
}

void MiniGameArt::setPicture(engine::Image* image, std::string_view path) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::load<engine::Sprite>(path);
    image->setSprite(sprite ? sprite : engine::Sprite::placeholder(std::string(path)));
}

void MiniGameArt::setCaption(engine::Button* button, std::string text) {
    if (!button) return;
    if (engine::Text* caption = button->gameObject()->getComponentInChildren<engine::Text>(true))
        caption->setText(std::move(text));
}

}  // namespace game
