/*
 * Wraps each popup request in a step that opens the window and hands its completion to the
 * window's onClosedListener.
 */
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void MetaPopupQueueIngame::start() {
    popupQueue.setOnComplete([] {}, false);
}

void MetaPopupQueueIngame::addPopupToQueue(RcCallback<Popup*> popupRunner, bool withPausing,
                                           RcCallback<bool> showingPredicate) {
    // The step may run after this object is gone, so it holds a Ref and tests it.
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
        // pauseRun is called while this listener is being built, so the run pauses once the popup
        // is open. Resuming comes before finish, so the next step can pause the run anew.
        popup->onClosedListener = [resume = pauseRun(withPausing), finish] {
            if (resume) resume();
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
