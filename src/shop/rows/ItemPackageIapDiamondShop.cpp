/*
 * Refreshes the price, then sets the banner positive only while the package's purchased count is
 * zero.
 */
#include "src/shop/rows/ItemPackageIapDiamondShop.h"

#include "src/shop/store/IapHelper.h"

namespace game {

void ItemPackageIapDiamondShop::updateUi() {
    updatePrice();
    if (nodeBannerDouble) nodeBannerDouble->setPositive(IapHelper::getPurchasedCount(packageType) == 0);
}

}  // namespace game
