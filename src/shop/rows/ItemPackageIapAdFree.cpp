#include "src/shop/rows/ItemPackageIapAdFree.h"

#include "src/shop/store/IapHelper.h"

namespace game {

void ItemPackageIapAdFree::updateUi() {
    // The store price stands on the button as well.
    updatePrice();
    if (nodeButtonBuy_Activated) nodeButtonBuy_Activated->setPositive(!IapHelper::isAdsFree());
}

}  // namespace game
