/*
 * Lets the base fill the item first, then draws the icon and grade frame of relic itemId.
 */
#include "src/shop/rows/ItemResourceArtifact.h"

#include "engine/core/GameObject.h"
#include "src/shop/rows/RewardIconPictures.h"

namespace game {

void ItemResourceArtifact::setData(const PackageItem& packageItem) {
    ItemResource::setData(packageItem);
    RewardIconPictures::showRelic(packageItem.itemId, icon.get(), frame.get());
}

}  // namespace game
