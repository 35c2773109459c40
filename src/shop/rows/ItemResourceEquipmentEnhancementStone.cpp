/*
 * Lets the base fill the item first, then reads itemId as a profession's number to choose the
 * stone.
 */
#include "src/shop/rows/ItemResourceEquipmentEnhancementStone.h"

#include "src/shop/rows/RewardIconPictures.h"

namespace game {

void ItemResourceEquipmentEnhancementStone::setData(const PackageItem& packageItem) {
    ItemResource::setData(packageItem);
    RewardIconPictures::showStone(packageItem.itemId, icon.get());
}

}  // namespace game
