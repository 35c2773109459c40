/*
 * Lays out a sequence's timeline as a list of timed items on its core. Every step first passes
 * openSequence(), which refuses once the sequence has started or sits inside another one. append()
 * and join() merely choose a time, and place() checks the tween, ties it to the sequence and
 * stretches the duration. Two fields steer later steps: duration is the end of the timeline, and
 * lastAddedAt is the start of the step placed last.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenCore* Sequence::openSequence(const char* what) const {
    TweenCore* seq = core();
    if (!seq) return nullptr;
    if (seq->started || seq->parent) {
        Debug::logWarning(std::string("Sequence::") + what +
                          (seq->started ? ": the sequence has started; its steps are fixed"
                                        : ": the sequence is inside another one; its steps are fixed"));
        return nullptr;
    }
    return seq;
}

Sequence Sequence::place(double at, Tween tween, const char* what) const {
    TweenCore* seq = openSequence(what);
    if (!seq) return *this;
    TweenCore* child = tween.core();
    if (!child) {
        Debug::logWarning(std::string("Sequence::") + what + ": the tween is no longer active");
        return *this;
    }
    if (child == seq || child->parent || child->started) {
        Debug::logWarning(std::string("Sequence::") + what + ": the tween is already playing or in a sequence");
        return *this;
    }
    // Settled before fullDuration() is read below, since an endless child would leave the timeline
    // without an end.
    if (child->endless()) {
        Debug::logWarning(std::string("Sequence::") + what + ": an endless tween plays one loop inside a sequence");
        child->loops = 1;
    }
    child->parent = seq;
    child->nested = true;
    child->checkedEpoch = 0;
    seq->checkedEpoch = 0;  // its new step may have lost its target already
    at = std::max(0.0, at);
    // Comparing with the last item is enough: after starts 0 and 2, a step at 1 clears the flag,
    // while another at 2 keeps it.
    if (!seq->items.empty() && at < seq->items.back().start) seq->itemsSorted = false;
    seq->items.push_back(SequenceItem{at, child, {}, false});
    seq->duration = std::max(seq->duration, at + child->fullDuration());
    seq->lastAddedAt = at;
    return *this;
}

Sequence Sequence::append(Tween tween) const {
    TweenCore* seq = core();
    return place(seq ? seq->duration : 0, tween, "append");
}

Sequence Sequence::join(Tween tween) const {
    TweenCore* seq = core();
    // After appending tweens of 1 s and 2 s, lastAddedAt is 1, so the joined tween runs beside the
    // second.
    return place(seq ? seq->lastAddedAt : 0, tween, "join");
}

Sequence Sequence::insert(float atTime, Tween tween) const { return place(atTime, tween, "insert"); }

Sequence Sequence::appendInterval(float seconds) const {
    if (TweenCore* seq = openSequence("appendInterval")) {
        // Taken before the duration grows, so a following join() starts together with the wait.
        seq->lastAddedAt = seq->duration;
        seq->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::prependInterval(float seconds) const {
    if (TweenCore* seq = openSequence("prependInterval")) {
        const double shift = std::max(0.0f, seconds);
        // All items move by the same amount, so their order, and with it itemsSorted, still holds.
        for (SequenceItem& item : seq->items) item.start += shift;
        seq->duration += shift;
        seq->lastAddedAt = 0;
    }
    return *this;
}

Sequence Sequence::appendCallback(TweenCallback callback) const {
    if (TweenCore* seq = openSequence("appendCallback")) {
        // A callback takes up no time: the duration stays, and the next append() starts at this
        // same moment.
        seq->items.push_back(SequenceItem{seq->duration, nullptr, std::move(callback), false});
        seq->lastAddedAt = seq->duration;
    }
    return *this;
}

Sequence Sequence::insertCallback(float atTime, TweenCallback callback) const {
    if (TweenCore* seq = openSequence("insertCallback")) {
        const double at = std::max(0.0f, atTime);
        if (!seq->items.empty() && at < seq->items.back().start) seq->itemsSorted = false;
        seq->items.push_back(SequenceItem{at, nullptr, std::move(callback), false});
        seq->duration = std::max(seq->duration, at);
        seq->lastAddedAt = at;
    }
    return *this;
}

}  // namespace engine
