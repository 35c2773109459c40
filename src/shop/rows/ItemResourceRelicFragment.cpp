/*
 * Lets the base fill the item first, then draws the icon and grade frame of relic itemId;
 * activateFrame() does nothing without a frame.
 */
#include "src/shop/rows/ItemResourceRelicFragment.h"

#include "engine/core/GameObject.h"
#include "src/shop/rows/RewardIconPictures.h"

namespace game {

void ItemResourceRelicFragment::setData(const PackageItem& packageItem) {
    ItemResource::setData(packageItem);
    RewardIconPictures::showRelic(packageItem.itemId, icon.get(), frame.get());
}

void ItemResourceRelicFragment::activateFrame(bool isActive) {
    if (frame) frame->gameObject()->setActive(isActive);
}

}  // namespace game
