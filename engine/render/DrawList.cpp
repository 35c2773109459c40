#include "engine/render/DrawList.h"

#include <algorithm>
#include <iterator>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"

namespace engine {

DrawList::DrawList() : enabled_(!Engine::current().backend().headless()) {}

DrawList& DrawList::frame() { return Engine::current().system<DrawList>(); }

bool DrawList::enabled() { return Engine::exists() && frame().enabled_; }
void DrawList::setEnabled(bool enabled) { frame().enabled_ = enabled; }

bool DrawList::carryOver(std::size_t from, std::size_t count) {
    if (!ended_ || from > last_.size() || count > last_.size() - from) return false;
    const std::size_t at = commands_.size();
    if (at == 0 && from == 0 && count == last_.size() && count > 0) {
        // The whole last frame at its own places, the commonest frame of all: the lists trade buffers, and
        // nothing is moved or left behind to destroy.
        commands_.swap(last_);
        taken_ = count;
        carried_.push_back({0, count});
        return true;
    }
    commands_.insert(commands_.end(), std::make_move_iterator(last_.begin() + static_cast<std::ptrdiff_t>(from)),
                     std::make_move_iterator(last_.begin() + static_cast<std::ptrdiff_t>(from + count)));
    // Moved-from husks stay behind in last_: only commands back at their own places may skip the comparison.
    if (at != from)
        husks_ = husks_ || count > 0;
    else if (!carried_.empty() && carried_.back().first + carried_.back().count == at)
        carried_.back().count += count;
    else if (count > 0)
        carried_.push_back({at, count});
    return true;
}

bool DrawList::sameAsLast() const {
    if (taken_ > 0) return !husks_ && commands_.size() == taken_;
    if (!ended_ || husks_ || commands_.size() != last_.size()) return false;
    // Carried commands left moved-from husks behind in last_: only the others are compared.
    std::size_t i = 0;
    for (const Carried& range : carried_) {
        if (range.first + range.count > commands_.size()) return false;  // cut short behind the list's back
        if (!std::equal(commands_.begin() + static_cast<std::ptrdiff_t>(i),
                        commands_.begin() + static_cast<std::ptrdiff_t>(range.first),
                        last_.begin() + static_cast<std::ptrdiff_t>(i)))
            return false;
        i = range.first + range.count;
    }
    return std::equal(commands_.begin() + static_cast<std::ptrdiff_t>(i), commands_.end(),
                      last_.begin() + static_cast<std::ptrdiff_t>(i));
}

void DrawList::endFrame() {
    last_.swap(commands_);
    commands_.clear();
    carried_.clear();
    husks_ = false;
    taken_ = 0;
    ended_ = true;
    ++frameNumber_;
}

}  // namespace engine
