/*
 * Waits briefly, tests the last result and the daily limit, then queues the prompt as an action
 * that runs when its turn comes.
 */
#include "src/lobby/entrances/ShowingRatingMeta.h"

#include <memory>

#include "src/lobby/entrances/RatingHelper.h"
#include "src/board/run/SessionRecorder.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {

engine::Routine ShowingRatingMeta::enqueue(ShowingRatingMeta* /*self*/) {
    co_await engine::seconds(kDelaySeconds);
    // Looked up after the wait, so a singleton created during it is still found.
    const SessionRecorder* session = SessionRecorder::instance();
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!session || !queue || session->lastGameResult() != GameResult::Win || !RatingHelper::canRequestRating()) co_return;
    // Completion is reported on both paths, on close or at once without a popup.
    queue->addToQueue(std::make_shared<ActionRunner>([](ActionRunner::OnComplete onComplete) {
        CanvasGlobal* global = CanvasGlobal::instance();
        Popup* popup = global ? global->showPopupRating() : nullptr;
        if (popup)
            popup->setOnClosedListener(std::move(onComplete));
        else if (onComplete)
            onComplete();
    }));
}

}  // namespace game
