/*
 * Fills one black-market row from an offer and sells that offer. setData stores the offer and its
 * index first, because refreshState reads both to set the price and the sold-out look. A click
 * buys by index through BlackMarketHelper, shows the reward list and refreshes the row again.
 */
#include "src/lobby/blackmarket/ILvBlackMarket.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/format/NumberFormat.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void ILvBlackMarket::setData(const BlackMarketPackageItem& offer, int index) {
    packageItem = offer;
    // This index is the row's only key for buying and for the sold-out check, so it must be the
    // offer's position in the helper's list.
    itemIndex = index;
    rewardType = static_cast<RewardType>(offer.rewardType);
    if (nodeIconDiamond_Gold) nodeIconDiamond_Gold->setPositive(static_cast<CurrencyType>(offer.priceCurrency) == CurrencyType::Diamond);
    if (engine::Transform* container = itemResourceContainer.get()) {
        // Icons from an earlier offer go first, or they would pile up on a refresh. Counting down
        // keeps the remaining indices valid even if a child leaves the list at once.
        for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::destroy(container->getChild(i)->gameObject());
        if (ItemResource* icon = ResourcePaths::getTemplateItemResource(rewardType).instantiate(container)) {
            icon->alwaysAlignCenter = true;
            icon->setData(offer.toPackageItem());
        }
    }
    refreshState();
}

void ILvBlackMarket::refreshState() {
    const bool bought = BlackMarketHelper::isIndexPurchased(itemIndex);
    if (buttonPrice) buttonPrice->setInteractable(!bought);
    if (markerSoldOut) markerSoldOut->setActive(bought);
    if (textPrice) textPrice->setText(display::NumberFormat::formatNumber(packageItem.price));
}

void ILvBlackMarket::onClick() {
    const std::optional<PackageItem> bought = BlackMarketHelper::tryToBuy(itemIndex);
    // An empty result means nothing was bought, so no reward is shown and the row stays as it was.
    if (!bought) return;
    PopupListPackageReward::show(*bought, engine::Texts::get("reward.claimed"), true);
    refreshState();
}

}  // namespace game
