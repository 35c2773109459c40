#include "src/shop/rows/ItemPackage.h"

#include "engine/platform/Debug.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/format/NumberFormat.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ItemPackage::start() {
    loadData();
    updateUi();
}

void ItemPackage::loadData() {
    if (isLoaded) return;
    isLoaded = true;
    packageAsset = ProductPackageHelper::getPackageAsset(packageType);
    if (!packageAsset) {
        engine::Debug::logError("ItemPackage: no package of type " + enumName(packageType));
        return;
    }
    buildContents();
}

void ItemPackage::buildContents() {
    if (!packageAsset) return;
    for (std::size_t i = 0; i < packageAsset->listPackage.size(); ++i) {
        const PackageItem& item = packageAsset->listPackage[i];
        ItemResource* icon = nullptr;
        if (useItemResource && i < listIconContainer.size() && listIconContainer[i]) {
            icon = ResourcePaths::getTemplateItemResource(item.rewardType).instantiate(listIconContainer[i].get());
            if (icon) {
                icon->alwaysAlignCenter = true;
                icon->setData(item);
                listItemResource.emplace_back(icon);
            }
        }
        if (i < listTextAmount.size() && listTextAmount[i]) {
            listTextAmount[i]->setText(display::NumberFormat::formatNumber(item.amount, amountPrefix, display::NumberFormat::kEmptyAffix));
            if (icon) icon->hideTextAmount();
        }
    }
}

void ItemPackage::updatePrice() {
    if (textPrice) textPrice->setText(IapHelper::getFormattedLocalizedPrice(packageType));
}

}  // namespace game
