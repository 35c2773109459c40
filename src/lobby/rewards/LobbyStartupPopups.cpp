/*
 * Queues the daily login window shortly after the lobby starts, provided a claim is waiting once
 * the delay is over.
 */
#include "src/lobby/rewards/LobbyStartupPopups.h"

#include <memory>

#include "src/shop/popups/PopupDailyReward.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {

engine::Routine LobbyStartupPopups::enqueue(LobbyStartupPopups* /*self*/) {
    co_await engine::seconds(kDelaySeconds);
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue || !PopupDailyReward::isClaimWaiting()) co_return;
    queue->addToQueue(std::make_shared<ActionRunner>([](ActionRunner::OnComplete onComplete) {
        // Looked up when the step runs, which may be well after it was queued.
        CanvasGlobal* global = CanvasGlobal::instance();
        Popup* popup = global ? global->showPopupDailyReward() : nullptr;
        if (popup)
            popup->setOnClosedListener(std::move(onComplete));
        else if (onComplete)
            onComplete();
    }));
}

}  // namespace game
