/*
 * Writes the formatted price into the label that textOrder picks, then puts the currency's icon
 * into iconCurrencyContainer.
 */
#include "src/shop/rows/ButtonPrice.h"

#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/format/NumberFormat.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ButtonPrice::setupPrice(const PackagePricing& pricing) {
    const std::string price = display::NumberFormat::formatNumber(pricing.price, display::NumberFormat::kEmptyAffix, display::NumberFormat::kEmptyAffix);
    switch (textOrder) {
        case TextOrder::Primary: setText(price); break;
        case TextOrder::Secondary: ComponentExtensions::setTextSecondary(static_cast<ButtonText*>(this), price); break;
        case TextOrder::Tertiary: ComponentExtensions::setTextTertiary(static_cast<ButtonText*>(this), price); break;
        // No price text is written for this order, but the currency icon below is still added.
        case TextOrder::Quaternary: break;
    }
    const RewardType currency = ProductPackageHelper::currencyToRewardType(pricing.priceCurrency);
    const auto icons = ResourcePaths::getTemplateItemResource(currency);
    if (ItemResource* icon = icons.instantiate(iconCurrencyContainer)) {
        // The icon only tells the currency; its own amount label would stand beside the price as a
        // second number.
        icon->hideTextAmount();
        icon->setInteractable(false);
    }
}

}  // namespace game
