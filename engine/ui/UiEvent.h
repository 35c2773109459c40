#pragma once
// A list of callbacks a widget raises (a button's onClick, a slider's onValueChanged), under the rule of
// ListenerList: one removed while the event is raised is not called again in that raise, one added first
// hears the next raise.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/ListenerList.h"
#include "engine/platform/Debug.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId addListener(Callback callback) { return listeners_.add(std::move(callback)); }
    void removeListener(ListenerId id) { listeners_.remove(id); }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Each listener is game code: one that throws is logged and the others still run.
    void invoke(Args... args) const {
        listeners_.forEach([&](Callback& callback) {
            try {
                if (callback) callback(args...);
            } catch (...) {
                Debug::logException(std::current_exception());
            }
        });
    }

private:
    // Raising is const for its callers; the walk itself only marks and compacts.
    mutable ListenerList<Callback> listeners_;
};

}  // namespace engine
