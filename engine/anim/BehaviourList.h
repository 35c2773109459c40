#pragma once
// The live behaviours a system walks each frame, in the order they were added, under the rule of
// ListenerList; destroyed ones read absent through their handles and are skipped.
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class BehaviourList {
public:
    void add(T* item) {
        if (!list_.contains([item](const Entry& e) { return e.item == item; })) list_.add({Ref<T>(item), item});
    }
    void remove(T* item) {
        list_.removeIf([item](const Entry& e) { return e.item == item; });
    }
    template <class F>
    void forEach(F&& f) {
        list_.forEach([&](Entry& e) {
            if (e.ref.get()) f(*e.item);
        });
    }
    std::size_t size() const { return list_.size(); }

private:
    struct Entry {
        Ref<T> ref;
        T* item;
    };
    ListenerList<Entry> list_;
};

}  // namespace engine
