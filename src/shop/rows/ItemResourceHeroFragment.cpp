/*
 * Lets the base fill the item first, then draws the preview and grade frame of hero itemId;
 * activateFrame() does nothing without a frame.
 */
#include "src/shop/rows/ItemResourceHeroFragment.h"

#include "engine/core/GameObject.h"
#include "src/shop/rows/RewardIconPictures.h"

namespace game {

void ItemResourceHeroFragment::setData(const PackageItem& packageItem) {
    ItemResource::setData(packageItem);
    RewardIconPictures::showHero(packageItem.itemId, icon.get(), frame.get());
}

void ItemResourceHeroFragment::activateFrame(bool isActive) {
    if (frame) frame->gameObject()->setActive(isActive);
}

}  // namespace game
