#pragma once
// A list of callbacks a widget raises (a button's onClick, a slider's onValueChanged). Listeners added or
// removed while the event is being raised take effect from the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"

namespace engine {

using ListenerId = std::uint32_t;

template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId addListener(Callback callback) {
        ListenerId id = ++lastId_;
        listeners_.push_back({id, std::move(callback)});
        return id;
    }
    void removeListener(ListenerId id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Each listener is game code: one that throws is logged and the others still run.
    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            try {
                if (e.callback) e.callback(args...);
            } catch (...) {
                Debug::logException(std::current_exception());
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
