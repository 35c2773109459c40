/*
 * Opens chests left over from an earlier session once the lobby has started. If any are owed, a
 * delayed call puts a step into the popup queue, and that step opens the first chest and hands the
 * rest to the same window. The step reports its end when that window closes, or at once if none
 * was opened.
 */
#include "src/shop/rewards/MetaOpenOwedChests.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"
#include "src/core/utils/EnumNames.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {

void MetaOpenOwedChests::start() {
    if (!OwedChestHelper::hasOwedChest()) return;
    engine::Ref<MetaOpenOwedChests> self(this);
    // The lobby may be left during the delay, so the callback holds a ref and does nothing when
    // the object has gone.
    engine::Tweens::delayedCall(kDelaySeconds, [self] {
        if (MetaOpenOwedChests* meta = self.get()) meta->enqueue();
    });
}

void MetaOpenOwedChests::enqueue() {
    engine::Debug::log("MetaOpenOwedChests: chests owed since an earlier session");
    // Completion must be reported on both paths. If it were left out when no window opens, the
    // queue would go on waiting for this step.
    auto opening = std::make_shared<ActionRunner>([](ActionRunner::OnComplete onComplete) {
        if (PopupOpenChest* popup = openOwedChests())
            popup->setOnClosedListener(std::move(onComplete));
        else if (onComplete)
            onComplete();
    });
    if (PopupQueueMeta* queue = PopupQueueMeta::instance())
        queue->addToQueue(opening);
    else
        opening->start([] {});
}

// Counts two situations as opening: a chest window on screen, or a reward list on screen that
// still holds chests. A reward list without chests does not block the owed ones.
bool MetaOpenOwedChests::isChestOpening() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return false;
    if (canvas->isAlreadyShown<PopupOpenChest>()) return true;
    if (!canvas->isAlreadyShown<PopupListPackageReward>()) return false;
    const auto it = canvas->GOCache.find(PopupListPackageReward::kCacheKey);
    const engine::GameObject* go = it == canvas->GOCache.end() ? nullptr : it->second.get();
    const PopupListPackageReward* list = go ? go->getComponent<PopupListPackageReward>() : nullptr;
    return list && !list->listChestReward.empty();
}

PopupOpenChest* MetaOpenOwedChests::openOwedChests() {
    // Tested when the step runs, not when it is queued, as other windows may have opened in
    // between.
    if (isChestOpening()) return nullptr;
    std::vector<PackageItem> owed = OwedChestHelper::listOwedChest();
    if (owed.empty()) return nullptr;
    // A copy, because the erase below moves the remaining entries forward over the first one.
    const PackageItem first = owed.front();
    owed.erase(owed.begin());
    engine::Debug::log("MetaOpenOwedChests: opening " + std::to_string(first.amount) + " " + enumName(first.rewardType) + " and " +
                       std::to_string(owed.size() - 1) + " more kinds still owed");
    PopupOpenChest* popup = PopupOpenChest::show(PopupListPackageReward::chestPackageType(first.rewardType), first.amount);
    if (!popup) return nullptr;
    popup->setAdditionalItem(owed);
    popup->owed = true;
    return popup;
}

}  // namespace game
