#include "src/ui/popups/MetaPopupQueueIngame.h"

#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void MetaPopupQueueIngame::start() {
    popupQueue.setOnComplete([] {}, false);
}

void MetaPopupQueueIngame::addPopupToQueue(RcCallback<Popup*> popupRunner, bool withPausing,
                                           RcCallback<bool> showingPredicate) {
    engine::Ref<MetaPopupQueueIngame> self(this);
    auto step = [self, popupRunner = std::move(popupRunner), withPausing,
                 showingPredicate = std::move(showingPredicate)](ActionRunner::OnComplete done) {
        auto finish = [done] {
            if (done) done();
        };
        if (showingPredicate && !showingPredicate()) {
            finish();
            return;
        }
        Popup* popup = popupRunner ? popupRunner() : nullptr;
        if (MetaPopupQueueIngame* queue = self.get()) queue->currentPopup = popup;
        if (!popup) {  // a window that could not open: the queue goes on
            finish();
            return;
        }
        GcQuorl* run = partner<GcQuorl>("MetaPopupQueueIngame");
        const engine::Ref<GcQuorl> paused = withPausing ? run : nullptr;
        if (paused) run->pause();
        popup->onClosedListener = [paused, finish] {
            // The window may close as the scene unloads, after the run.
            if (GcQuorl* pausedRun = paused.get()) pausedRun->resume();
            finish();
        };
    };
    popupQueue.enqueue(std::make_shared<ActionRunner>(std::move(step)));
}

void MetaPopupQueueIngame::closeCurrentPopupAndClear() {
    if (Popup* popup = currentPopup.get()) popup->Close();
    popupQueue.clear();
}

}  // namespace game
