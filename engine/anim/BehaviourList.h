#pragma once
// The live behaviours a system walks each frame, in the order they were added. Safe against adds and
// removes from inside the walk: added items are walked from the next walk, removed ones are skipped at
// once, and destroyed ones read absent through their handles.
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class BehaviourList {
public:
    void add(T* item) {
        for (const Entry& e : items_)
            if (e.item == item) return;
        items_.push_back({Ref<T>(item), item});
    }
    void remove(T* item) {
        for (Entry& e : items_)
            if (e.item == item) {
                e.item = nullptr;
                holes_ = true;
            }
        if (depth_ == 0) compact();
    }
    template <class F>
    void forEach(F&& f) {
        ++depth_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            T* item = items_[i].item;
            if (item && items_[i].ref.get()) f(*item);
        }
        if (--depth_ == 0) compact();
    }
    std::size_t size() const { return items_.size(); }

private:
    struct Entry {
        Ref<T> ref;
        T* item;
    };
    void compact() {
        if (!holes_) return;
        std::erase_if(items_, [](const Entry& e) { return e.item == nullptr; });
        holes_ = false;
    }
    std::vector<Entry> items_;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace engine
