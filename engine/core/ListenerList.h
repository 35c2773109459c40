#pragma once
// The one container under every list that is walked while hooks run (UI events, the event bus, behaviour
// lists, registries of canvases, cameras and selectables). Its rule:
//   - an entry removed during a walk is not called again in that walk;
//   - an entry added during a walk is first called in the next walk;
//   - removed entries are dropped (the list compacts) when no walk is running.
// Walks may nest; each sees the entries that were present when it began, less those removed since.
//
//     ListenerList<std::function<void()>> list;
//     ListenerId id = list.add([] { ... });
//     list.forEach([](auto& f) { f(); });
//     list.remove(id);
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint32_t;

template <class T>
class ListenerList {
public:
    ListenerId add(T value) {
        ListenerId id = ++lastId_;
        entries_.push_back({id, true, std::move(value)});
        ++live_;
        return id;
    }

    // False when no entry has this id (already removed, or never added).
    bool remove(ListenerId id) {
        // Ids only grow and compaction keeps the order, so the list stays sorted by id.
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, ListenerId wanted) { return e.id < wanted; });
        if (it == entries_.end() || it->id != id || !it->live) return false;
        if (depth_ > 0) return drop(*it);
        // Outside a walk there are no other holes: only this entry goes.
        --live_;
        entries_.erase(it);
        return true;
    }
    // Removes every entry whose value matches; returns how many went.
    template <class Pred>
    std::size_t removeIf(Pred&& pred) {
        std::size_t n = 0;
        {
            WalkScope scope(*this);  // compacts once, after the loop
            for (Entry& e : entries_)
                if (e.live && pred(e.value)) n += drop(e) ? 1 : 0;
        }
        return n;
    }
    void clear() {
        WalkScope scope(*this);
        for (Entry& e : entries_)
            if (e.live) drop(e);
    }

    // Calls f(value) for each entry present when the walk began and not removed since, in insertion order.
    template <class F>
    void forEach(F&& f) {
        WalkScope scope(*this);
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (entries_[i].live) f(entries_[i].value);
    }
    // The first live value that matches, or null.
    template <class Pred>
    T* find(Pred&& pred) {
        for (Entry& e : entries_)
            if (e.live && pred(e.value)) return &e.value;
        return nullptr;
    }
    template <class Pred>
    bool contains(Pred&& pred) {
        return find(std::forward<Pred>(pred)) != nullptr;
    }

    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    bool walking() const { return depth_ > 0; }

private:
    struct Entry {
        ListenerId id;
        bool live;
        T value;  // kept until the list compacts, so a listener may remove itself while it runs
    };
    struct WalkScope {
        explicit WalkScope(ListenerList& l) : list(l) { ++list.depth_; }
        ~WalkScope() {
            if (--list.depth_ == 0) list.compact();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ListenerList& list;
    };

    bool drop(Entry& e) {
        e.live = false;
        --live_;
        holes_ = true;
        if (depth_ == 0) compact();
        return true;
    }
    void compact() {
        if (!holes_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        holes_ = false;
    }

    std::vector<Entry> entries_;
    std::size_t live_ = 0;
    ListenerId lastId_ = 0;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace engine
