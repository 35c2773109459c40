#include "src/shop/rows/ItemShopChest.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/lobby/rewards/PopupOpenChest.h"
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
    item->checkToBuyProduct([row] {
        ItemPackageNonIapTimedInterval* bought = row.get();
        if (!bought) return;
        const PackageType type = bought->packageType;
        const int count = bought->stackCount;
        // The step goes with the purchase, not with the chest window closing: a second tap before then
        // must find the chest already taken.
        bought->onRewarded();
        auto opening = std::make_shared<ActionRunner>([type, count](ActionRunner::OnComplete onComplete) {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            Popup* popup = canvas ? canvas->showPopupOpenChest(type, count) : nullptr;
            if (popup)
                popup->setOnClosedListener(std::move(onComplete));
            else if (onComplete)
                onComplete();
        });
        if (PopupQueueMeta* queue = PopupQueueMeta::instance())
            queue->addToQueue(opening);
        else
            opening->start([] {});
    });
}

bool ItemShopChest::hasNotification() const {
    const ItemPackageNonIapTimedInterval* row = itemPackageNonIapTimedInterval.get();
    return row && TimedRewardLimits::getRewardSnapshot(row->timedRewardId, false).availableCount > 0;
}

}  // namespace game
