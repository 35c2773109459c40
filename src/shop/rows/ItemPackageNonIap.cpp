/*
 * Sells a row for something other than store money. A click reloads the pricing,
 * checkToBuyProduct() charges it by currency, and only the success callback reaches claim(), which
 * shows the reward popup and then calls onRewarded(). Both checkToBuyProduct() and onRewarded()
 * are virtual, so a subclass can gate the charge and count the grant without touching this path.
 */
#include "src/shop/rows/ItemPackageNonIap.h"

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/popups/PopupSource.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

void ItemPackageNonIap::loadData() {
    ItemPackage::loadData();
    // The override wins over the asset; with neither, pricing keeps the value it had.
    if (overridePricing) pricing = newPricing;
    else if (packageAsset) pricing = packageAsset->packagePricing;
}

void ItemPackageNonIap::updatePrice() {
    showCurrency(pricing.priceCurrency);
    // An ad has no number to show, so the text stays as laid out; a free row still prints its
    // price.
    if (pricing.priceCurrency == CurrencyType::Ad || !textPrice) return;
    textPrice->setText(display::NumberFormat::formatNumber(pricing.price));
}

void ItemPackageNonIap::showCurrency(CurrencyType currency) {
    engine::Image* icon = iconCurrency.get();
    if (!icon) return;
    const bool priced = currency != CurrencyType::Free && currency != CurrencyType::Ad && currency != CurrencyType::Iap;
    icon->gameObject()->setActive(priced);
    if (priced) icon->setSprite(engine::Resources::load<engine::Sprite>(std::string(kCurrencyIconFolder) + std::string(enumName(currency))));
}

void ItemPackageNonIap::onClick() {
    loadData();
    // An ad can finish long after the tap, so the callback holds a Ref and claims only if the row
    // still exists.
    engine::Ref<ItemPackageNonIap> self(this);
    checkToBuyProduct([self] {
        if (ItemPackageNonIap* row = self.get()) row->claim();
    });
}

void ItemPackageNonIap::claim() {
    PopupListPackageReward::show(ProductPackageHelper::buildListPackageItem(packageType, stackCount),
                                 engine::Texts::get(kRewardDescription), true);
    // Called as soon as the popup has been asked to show, not when it closes.
    onRewarded();
}

void ItemPackageNonIap::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    // The key is already spent when this runs, because tryToConsume() is evaluated as its
    // argument; a refusal opens the popup for that kind of key. Capturing by reference is fine
    // since withKey is called only inside this method.
    auto withKey = [&](bool paid, RewardType key) {
        if (paid) {
            if (onSuccessCallback) onSuccessCallback();
        } else {
            PopupSource::show(key);
        }
    };
    switch (pricing.priceCurrency) {
        case CurrencyType::Free:
            if (onSuccessCallback) onSuccessCallback();
            break;
        case CurrencyType::Ad:
            // The callback moves into the ad request and nothing is granted here; the placement
            // name prefers the asset's type over the row's own.
            AdHelper::showRewardedVideoValidated(
                CommonUtils::FormatString(kAdPlacementFormat, packageAsset ? enumName(packageAsset->packageType) : enumName(packageType)),
                std::move(onSuccessCallback), nullptr);
            break;
        case CurrencyType::NormalRelicChestKey:
            withKey(NormalRelicChestKeyResource::tryToConsume(pricing.price), RewardType::NormalRelicChestKey);
            break;
        case CurrencyType::SpecialRelicChestKey:
            withKey(SpecialRelicChestKeyResource::tryToConsume(pricing.price), RewardType::SpecialRelicChestKey);
            break;
        // Every currency the player holds is charged: a price in stamina is no gift.
        case CurrencyType::Stamina:
            if (StaminaHelper::tryToConsume(pricing.price, false) && onSuccessCallback) onSuccessCallback();
            break;
        default: ProductPackageHelper::checkToBuyWithPricingNonIap(pricing, std::move(onSuccessCallback)); break;
    }
}

void ItemPackageNonIap::onRewarded() {
    // Listeners of the event run before the row's own action.
    EventManager::TriggerEvent(OnProductPackageRewarded{});
    if (onRewardedAction) onRewardedAction();
}

}  // namespace game
