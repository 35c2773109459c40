/*
 * Loads a row's package once, builds an icon and an amount label for its items, and shows the
 * store's price. start() runs loadData before updateUi; derived rows override these steps or call
 * loadData again before acting on a click.
 */
#include "src/shop/rows/ItemPackage.h"

#include "engine/core/GameObject.h"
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
    // Set before the lookup, so a missing package is logged once and not looked up again;
    // packageAsset then stays null and users of it have to check.
    isLoaded = true;
    packageAsset = ProductPackageHelper::getPackageAsset(packageType);
    if (!packageAsset) {
        engine::Debug::logError("ItemPackage: no package of type " + enumName(packageType));
        return;
    }
    buildContents();
}

void ItemPackage::buildContents() {
    if (packageAsset) buildContents(packageAsset->listPackage);
}

void ItemPackage::buildContents(const std::vector<PackageItem>& items) {
    for (const auto& icon : listItemResource)
        if (icon) engine::Object::destroy(icon->gameObject());
    listItemResource.clear();
    // Items, containers and labels are matched by position: with 3 items, 2 containers and 3
    // labels, the third item gets a label but no icon.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PackageItem& item = items[i];
        ItemResource* icon = nullptr;
        if (useItemResource && i < listIconContainer.size() && listIconContainer[i]) {
            icon = ResourcePaths::getTemplateItemResource(item.rewardType).instantiate(listIconContainer[i].get());
            if (icon) {
                icon->alwaysAlignCenter = true;
                icon->setData(item);
                // Remembered so that the next build can destroy it.
                listItemResource.emplace_back(icon);
            }
        }
        if (i < listTextAmount.size() && listTextAmount[i]) {
            listTextAmount[i]->setText(display::NumberFormat::formatNumber(item.amount, amountPrefix, display::NumberFormat::kEmptyAffix));
            // The separate label already shows the amount.
            if (icon) icon->hideTextAmount();
        }
    }
}

void ItemPackage::updatePrice() {
    if (textPrice) textPrice->setText(IapHelper::getFormattedLocalizedPrice(packageType));
}

}  // namespace game
