#pragma once
// Runs steps strictly one after another: the oldest waiting step starts, the queue waits for its completion,
// optionally `delay` seconds more, and starts the next; when nothing is left it runs onComplete.
//
// Each start hands its step a completion bound to that start: a completion that comes twice, or from a step
// that clear() dropped while another has started since, changes nothing. So a cleared queue never removes
// the wrong entry nor drains twice. A dropped step that completes while nothing else runs still drains the
// queue (onComplete runs), as callers that clear and wait for the end expect. A step enqueued during the
// delay after a step waits for the delay's end.
// Timed waits run on the tween system's delayed calls (scaled time), which outlive scene switches.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/ui/popups/ActionRunner.h"

namespace game {

class ActionQueue {
public:
    // Newest first; the last entry is the running or next step.
    std::vector<std::shared_ptr<ActionRunner>> runners;
    float delay = 0;
    std::function<void()> onComplete;
    bool isCompleteOnce = false;

    explicit ActionQueue(float delay = 0) : delay(delay) {}
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    void enqueue(std::shared_ptr<ActionRunner> runner);
    void setOnComplete(std::function<void()> onComplete, bool isCompleteOnce);
    // Takes the runner out of the list; nothing is started or stopped.
    void remove(const std::shared_ptr<ActionRunner>& runner);
    // Empties the list; a running step goes on.
    void clear() { runners.clear(); }
    int count() const { return static_cast<int>(runners.size()); }

private:
    void start(const std::shared_ptr<ActionRunner>& runner);
    void onActionComplete(std::uint64_t start, const std::weak_ptr<ActionRunner>& runner);
    void startNextAction();

    std::uint64_t starts_ = 0;
    std::uint64_t running_ = 0;  // the start whose completion is awaited; 0 for none
    bool delaying_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read by completions that outlive the queue
};

}  // namespace game
