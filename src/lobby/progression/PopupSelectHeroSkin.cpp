/*
 * Builds the skin cells for a hero and keeps a large preview in step with the chosen one.
 * setData() rebuilds the cells and remembers the one being worn; onSkinChanged() then moves that
 * mark and swaps the picture. showSkinPreview() is static and works on a container passed in, so
 * other windows can use it without opening this one.
 */
#include "src/lobby/progression/PopupSelectHeroSkin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupSelectHeroSkin* PopupSelectHeroSkin::show(const HeroAsset& hero) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupSelectHeroSkin* popup = canvas ? canvas->showPopup<PopupSelectHeroSkin>() : nullptr;
    if (popup) popup->setData(hero);
    return popup;
}

std::string PopupSelectHeroSkin::skinPicture(int heroId, int skinId) {
    // Hero 7 in skin 2 is looked up under kHeroPreviewCanvases, then 7, then 2.
    return ResourcePaths::join(ResourcePaths::join(ResourcePaths::kHeroPreviewCanvases, std::to_string(heroId)), std::to_string(skinId));
}

void PopupSelectHeroSkin::showSkinPreview(engine::Transform* container, int heroId, int skinId) {
    if (!container) return;
    // Emptied first, so repeated calls leave one figure in the container instead of stacking them.
    TransformExtensions::clearAllChildren(container);
    engine::GameObject* figure = engine::GameObject::createUi("SkinPreview", container);
    figure->rectTransform()->stretchToParent();
    auto* image = figure->addComponent<engine::Image>();
    image->setSprite(LobbySprites::load(skinPicture(heroId, skinId)));
    image->setPreserveAspect(true);
    // The picture must not catch taps meant for elements behind it.
    image->setRaycastTarget(false);
}

void PopupSelectHeroSkin::setData(const HeroAsset& hero) {
    heroAsset = &hero;
    // Reset before the cells are destroyed, because it points at one of them.
    currentItem = nullptr;
    for (ILvHeroSkin* item : listItem) engine::Object::destroy(item->gameObject());
    listItem.clear();
    for (int skinId : kSkinIds) {
        // Without a template no cells are made, but the preview below is still shown.
        if (!itemTemplate) break;
        engine::GameObject* go = engine::Object::instantiate(itemTemplate, layout);
        go->setName("Skin" + std::to_string(skinId));
        auto* item = go->getComponent<ILvHeroSkin>();
        item->setData(hero.id, skinId);
        // Stays null when neither listed skin is picked up; onSkinChanged() allows for that.
        if (HeroHelper::isSkinPickedUp(hero.id, skinId)) currentItem = item;
        listItem.push_back(item);
    }
    showSkinPreview(animPreviewContainer, hero.id, HeroHelper::getPickedUpSkin(hero.id));
}

void PopupSelectHeroSkin::onSkinChanged(ILvHeroSkin* item) {
    if (!item || item == currentItem) return;
    // currentItem still names the previous cell here, so it has to be reassigned after this
    // redraw, or the old cell would keep its look.
    if (currentItem) currentItem->updateUi();
    item->updateUi();
    showSkinPreview(animPreviewContainer, item->heroId(), item->skinId());
    currentItem = item;
}

PopupSelectHeroSkin* CanvasGlobal::showPopupSelectHeroSkin(const HeroAsset& heroAsset) {
    return PopupSelectHeroSkin::show(heroAsset);
}

}  // namespace game
