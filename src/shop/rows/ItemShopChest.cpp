#include "src/shop/rows/ItemShopChest.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {

void ItemShopChest::start() {
    ItemPackageNonIapTimedInterval* row = itemPackageNonIapTimedInterval.get();
    if (!row) return;
    timedValue.emplace(row->timedRewardId);
    engine::Ref<ItemShopChest> self(this);
    row->setOnRewardedAction([self] {
        if (ItemShopChest* chest = self.get()) chest->refreshChest();
    });
    refreshChest();
}

void ItemShopChest::refreshChest() {
    ItemPackageNonIapTimedInterval* row = itemPackageNonIapTimedInterval.get();
    if (!row || !timedValue) return;
    const bool full = timedValue->isFullTimedValue();
    row->gameObject()->setActive(full);
    if (UiCountdownTimedReward* countdown = uiCountdownTimedReward.get()) {
        countdown->gameObject()->setActive(!full);
        if (!full) countdown->init(&*timedValue);
    }
}

void ItemShopChest::onClickButtonPurchase(ItemPackageNonIapTimedInterval* item) {
    if (!item) return;
    engine::Ref<ItemPackageNonIapTimedInterval> row(item);
    const auto onPaid = [row] {
        ItemPackageNonIapTimedInterval* bought = row.get();
        if (!bought) return;
        const PackageType type = bought->packageType;
        const int count = bought->stackCount;
        // The step goes with the purchase, not with the chest window closing: a second tap before then
        // must find the chest already taken. The chest is owed until its window opens it, which may be
        // after a kill.
        const std::optional<RewardType> chest = OwedChestHelper::chestOfPackage(type);
        std::vector<PackageItem> granted;
        if (chest) granted.emplace_back(*chest, count, 0);
        ProductPackageHelper::grantRewards(granted, [bought] { bought->onRewarded(); });
        auto opening = std::make_shared<ActionRunner>([type, count, chest](ActionRunner::OnComplete onComplete) {
            // Opened meanwhile by the lobby's owed chests: nothing is left to open.
            if (chest && OwedChestHelper::getOwedCount(*chest) <= 0) {
                if (onComplete) onComplete();
                return;
            }
            CanvasGlobal* canvas = CanvasGlobal::instance();
            PopupOpenChest* popup = canvas ? canvas->showPopupOpenChest(type, count) : nullptr;
            if (popup) {
                popup->owed = chest.has_value();
                popup->setOnClosedListener(std::move(onComplete));
            } else if (onComplete) {
                onComplete();
            }
        });
        if (PopupQueueMeta* queue = PopupQueueMeta::instance())
            queue->addToQueue(opening);
        else
            opening->start([] {});
    };
    // A price charged at once lands in one commit with the chest it bought.
    ProductPackageHelper::inOneCommit([&] { item->checkToBuyProduct(onPaid); });
}

bool ItemShopChest::hasNotification() const {
    const ItemPackageNonIapTimedInterval* row = itemPackageNonIapTimedInterval.get();
    return row && TimedRewardLimits::getRewardSnapshot(row->timedRewardId, false).availableCount > 0;
}

}  // namespace game
