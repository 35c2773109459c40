/*
 * Shows a chest row's price as keys held against keys asked, redrawn when a loaded row is enabled
 * and after each grant.
 */
#include "src/shop/rows/ItemPackageNonIapArtifact.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"

namespace game {

int ItemPackageNonIapArtifact::keysOwned() const {
    // Each package type other than NormalRelicChest is counted in special keys.
    return packageType == PackageType::NormalRelicChest ? NormalRelicChestKeyResource::value() : SpecialRelicChestKeyResource::value();
}

void ItemPackageNonIapArtifact::onEnable() {
    if (isLoaded) updateUi();
}

void ItemPackageNonIapArtifact::updatePrice() {
    if (!textPrice || !packageAsset) return;
    // The key's picture beside the count: the two numbers alone did not say what they count.
    showCurrency(packageAsset->packagePricing.priceCurrency);
    // Holding 2 keys with a price of 1 passes 2 and then 1 to the format.
    textPrice->setText(CommonUtils::FormatString(engine::Texts::get(kKeyPriceFormat), keysOwned(), packageAsset->packagePricing.price));
}

void ItemPackageNonIapArtifact::onRewarded() {
    ItemPackageNonIap::onRewarded();
    // The purchase changed the number of keys held, so the label is drawn again.
    updateUi();
}

}  // namespace game
