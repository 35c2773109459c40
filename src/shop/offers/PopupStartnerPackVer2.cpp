/*
 * Sells the starter pack tier by tier inside one window. A tab change picks the tier, looks up its
 * package and redraws rewards and button; a purchase event redraws them as well. packageType is
 * the state the others follow: the package, the bought flag, the price and the purchase itself are
 * all looked up by it.
 */
#include "src/shop/offers/PopupStartnerPackVer2.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/shop/offers/StarterPackHelper.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

void PopupStartnerPackVer2::start() {
    engine::Ref<PopupStartnerPackVer2> self(this);
    // The callback holds a Ref instead of a bare this, and checks it, since the window may be gone
    // when a tab change arrives.
    if (uiTab) uiTab->setData(0, [self] {
        if (PopupStartnerPackVer2* p = self.get()) p->onTabChanged();
    });
    else onTabChanged();
}

void PopupStartnerPackVer2::onEnable() {
    Popup::onEnable();
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
}

void PopupStartnerPackVer2::onDisable() {
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
    Popup::onDisable();
}

void PopupStartnerPackVer2::onTabChanged() {
    const int index = uiTab ? uiTab->tabIndex() : 0;
    // Tabs map to tiers by offset, so tab 2 gives StartnerPackBasic + 2; the three tier
    // enumerators must stay consecutive and in tab order. An index outside 0 to 2 keeps the tier
    // already chosen.
    if (index >= 0 && index <= 2) packageType = static_cast<PackageType>(static_cast<int>(PackageType::StartnerPackBasic) + index);
    packageAsset = ProductPackageHelper::getPackageAsset(packageType);
    refreshPurchase();
}

void PopupStartnerPackVer2::refreshPurchase() {
    rebuildRewards();
    if (!buttonPurchase) return;
    const bool bought = StarterPackHelper::getIsPurchasedStartnerPack(packageType);
    buttonPurchase->setInteractable(!bought);
    buttonPurchase->setText(bought ? engine::Texts::get(kBoughtText) : IapHelper::getFormattedLocalizedPrice(packageType));
}

void PopupStartnerPackVer2::rebuildRewards() {
    // Old rows go before the early return below, so a tier without a package shows an empty list,
    // not the last tier's rewards.
    for (const auto& row : listItemReward)
        if (row) engine::Object::destroy(row->gameObject());
    listItemReward.clear();
    if (!packageAsset || !frameRewardContainer) return;
    const bool bought = StarterPackHelper::getIsPurchasedStartnerPack(packageType);
    for (const PackageItem& item : packageAsset->listPackage)
        if (ILvPackageReward* row = prefabPackageReward.instantiate(frameRewardContainer.get())) {
            row->setData(item, true, true);
            if (engine::Transform* marker = row->transform()->find(kMarkerName)) marker->gameObject()->setActive(bought);
            listItemReward.emplace_back(row);
        }
}

void PopupStartnerPackVer2::onClickPurchase() {
    // A tier sells once: its button is off once bought, and so is this path.
    if (!packageAsset || !IapHelper::isValidPid(packageAsset->pid()) || StarterPackHelper::getIsPurchasedStartnerPack(packageType)) return;
    IapHelper::buyProduct(packageType);
}

void PopupStartnerPackVer2::OnEvent(PurchaseSuccessEvent event) {
    // The purchase granting has recorded the tier already; this only keeps the window in step.
    if (event.packageType == packageType) StarterPackHelper::setPurchasedStartnerPack(packageType);
    // Runs for a purchase of another package too; only the flag above depends on the tier on show.
    refreshPurchase();
}

}  // namespace game
