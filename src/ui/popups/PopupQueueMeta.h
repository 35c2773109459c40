#pragma once
// The lobby's popup queue: windows shown one at a time, each step opening its popup and completing when
// that popup has closed (its onClosedListener). The newest lobby queue object is the instance.
#include <functional>
#include <memory>

#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/popups/ActionQueue.h"

namespace game {

class PopupQueueMeta : public SingletonBehaviour<PopupQueueMeta> {
public:
    ActionQueue popupQueue{0};

    void addToQueue(std::shared_ptr<ActionRunner> runner) { popupQueue.enqueue(std::move(runner)); }
    // Runs once, the first time the queue drains.
    void setOnComplete(std::function<void()> onComplete) { popupQueue.setOnComplete(std::move(onComplete), true); }
};

}  // namespace game
