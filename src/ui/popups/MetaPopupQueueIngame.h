#pragma once
// The run's popup queue (the game-play scene's singleton). A popup step asks its predicate when its turn
// comes, opens its popup, may pause the run, and completes when the popup has closed.
// A step resumes the run only when it paused it itself: a window that pauses the run on its own (the buff
// information, the in-run settings) keeps it paused while queued popups come and go.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/RcCallback.h"
#include "src/ui/popups/ActionQueue.h"
#include "src/ui/popups/Popup.h"

namespace game {

class MetaPopupQueueIngame : public SingletonBehaviour<MetaPopupQueueIngame> {
public:
    ActionQueue popupQueue{0};
    engine::Ref<Popup> currentPopup;  // the popup of the latest step; never cleared

    void start() override;

    void addPopupToQueue(RcCallback<Popup*> popupRunner, bool withPausing, RcCallback<bool> showingPredicate = {});
    void addRunnerToQueue(std::shared_ptr<ActionRunner> runner) { popupQueue.enqueue(std::move(runner)); }
    void clear() { popupQueue.clear(); }
    void closeCurrentPopupAndClear();
    int queuedCount() const { return popupQueue.count(); }

private:
    // The run stands above the queue: this is defined beside it. It looks for the run whether asked to pause
    // or not (a missing run is told in the log), pauses it when asked, and returns what resumes that same run
    // if it still lives; empty when nothing was paused.
    static std::function<void()> pauseRun(bool withPausing);
};

}  // namespace game
