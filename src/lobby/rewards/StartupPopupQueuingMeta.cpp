/*
 * Turns each lobby window that is due into a step of the shared popup queue. start() launches the
 * enqueue() routine, which asks whether each window has something to offer and adds a step built
 * by stepOpening(). A running step opens its window and hands the queue's completion callback to
 * it as the closed listener, so closing one window lets the queue move on.
 */
#include "src/lobby/rewards/StartupPopupQueuingMeta.h"

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {
namespace {

// Takes a pointer to a CanvasGlobal method, so the instance is looked up when the step runs, not
// when it is queued.
std::shared_ptr<ActionRunner> stepOpening(Popup* (CanvasGlobal::*open)()) {
    return std::make_shared<ActionRunner>([open](ActionRunner::OnComplete onComplete) {
        CanvasGlobal* global = CanvasGlobal::instance();
        Popup* popup = global ? (global->*open)() : nullptr;
        // With no window there is nothing to close, so completion is reported at once; otherwise
        // the steps behind this one would wait forever.
        if (popup)
            popup->setOnClosedListener(std::move(onComplete));
        else if (onComplete)
            onComplete();
    });
}

}  // namespace

void StartupPopupQueuingMeta::start() {
    // The very first start is left to the tutorial.
    if (GameSettings::sessionCount() > 1) startRoutine(enqueue(this));
}

engine::Routine StartupPopupQueuingMeta::enqueue(StartupPopupQueuingMeta* self) {
    co_await engine::seconds(kDelaySeconds);
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue) co_return;
    bool queued = false;
    if (PopupDailyReward::isClaimWaiting()) {
        queue->addToQueue(stepOpening(&CanvasGlobal::showPopupDailyReward));
        queued = true;
    }
    // The deal's window may not be built yet; an offer with no window is not queued.
    if (TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount > 0 &&
        engine::Templates::find(CanvasGlobal::templatePath("PopupDailyDeal"))) {
        queue->addToQueue(stepOpening(&CanvasGlobal::showPopupDailyDeal));
        queued = true;
    }
    if (!queued) co_return;
    // The queue may finish after this component has gone, so the callback checks a Ref instead of
    // keeping the raw pointer.
    engine::Ref<StartupPopupQueuingMeta> me(self);
    queue->setOnComplete([me] {
        if (StartupPopupQueuingMeta* component = me.get()) engine::Object::destroy(component);
    });
}

}  // namespace game
