/*
 * Turns a tween's local time into a loop, a position in it and an eased value, firing callbacks on
 * the way. goTo() is the full path: it starts the tween on first use, crosses loop ends one at a
 * time, applies the position and finishes. For a sequence the position becomes a playhead that
 * playTimeline() moves over the items, each child getting its own goTo(). Callbacks may end the
 * tween midway, so `ended` is read again after they run.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {

double TweenCore::fullDuration() const {
    if (endless()) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenCore::goTo(double t, bool forceEnd) {
    settle();
    if (ended) return;
    t = std::clamp(t, 0.0, fullDuration());
    // A repeated time stops here without onUpdate; so does a child clamped to its end while its
    // sequence plays on.
    if (!forceEnd && applied && t == time) return;
    leaveFastPath();
    const bool forward = t >= time;
    time = t;
    if (t + kSlack < delay && !forceEnd) {
        // Rewound into its delay by a sequence playing backwards.
        if (!forward && started) {
            rewindValues();
            // rewindValues() has just zeroed time.
            time = t;
        }
        return;
    }
    if (!started) begin();

    // With delay 0.5, duration 2 and 3 loops, t = 5 gives played 4.5, so loop 2 at position 0.5.
    // At t = 4.5 played is 4, a loop's end, held as loop 1 at position 2.
    const double played = std::max(0.0, t - delay);
    int toLoop = 0;
    double toPos = 0;
    bool finishing = false;
    if (forceEnd) {
        toLoop = endless() ? loop : loops - 1;
        toPos = duration;
        finishing = true;
    } else if (duration <= 0) {
        finishing = true;  // zero length: runs once, straight to its end
    } else if (!endless() && played + kSlack >= duration * loops) {
        toLoop = loops - 1;
        toPos = duration;
        finishing = true;
    } else if (const double k = std::round(played / duration); k >= 1 && std::abs(played - k * duration) <= kSlack) {
        toLoop = static_cast<int>(k) - 1;  // on a loop's end: hold it exactly; the next loop begins next step
        toPos = duration;
    } else {
        toLoop = static_cast<int>(std::floor(played / duration));
        toPos = std::max(0.0, played - toLoop * duration);
    }

    // Crosses loops one by one, so a long frame still plays each sequence pass to its end and
    // fires each step. A loop already held on its end has fired its step.
    while (loop < toLoop) {
        if (kind == TweenKind::Sequence) playTimeline(backwardPass() ? 0 : duration);
        if (ended) return;
        if (!loopEndReached) fire(onStepComplete);
        if (ended) return;
        ++loop;
        position = 0;
        loopEndReached = false;
        beginPass();
    }
    if (loop > toLoop) {
        // Played backwards across its own loops (inside a yoyo sequence): arrive from that loop's end.
        loop = toLoop;
        loopEndReached = false;
        if (kind == TweenKind::Sequence) {
            timeline = backwardPass() ? 0 : duration;
            // Marked as fired because the playhead now comes from that loop's end: their moment in
            // it has already passed.
            for (auto& item : items) item.fired = true;
        }
    }
    position = toPos;
    applyPosition();
    if (ended) return;
    applied = true;
    fire(onUpdate);
    if (ended) return;
    if (!finishing) {
        atEnd = false;
        if (toPos >= duration && !loopEndReached) {
            loopEndReached = true;  // held on a loop's end this frame: that loop is complete now
            fire(onStepComplete);
        }
        enterFastPath();
        return;
    }
    if (!atEnd) finish();
}

// For delay 0.5, duration 1 and loop 2 the window runs from 2.500002 to 3.499998. Above 20 s the
// relative margin is the wider one.
void TweenCore::enterFastPath() {
    // Twice the slack clear of both ends, where goTo would find no end; for long loops wider, so that the
    // progress stays strictly inside (0, 1) in single precision, both ways, and the curve needs no pins.
    // Incremental loops, which are rare, take goTo's way: the short way drives the first loop's values.
    if (!direct || ended || !applied || duration <= 0 || loopType == LoopType::Incremental) return;
    const double inside = std::max(2 * kSlack, duration * 1e-7);
    loopOffset = loop * duration;
    fastFrom = std::max(time, delay + loopOffset + inside);
    fastTo = delay + loopOffset + duration - inside;
    fastBack = backwardPass();
}

void TweenCore::begin() {
    started = true;
    direct = kind == TweenKind::Tweener && driver;
    if (driver) driver->begin(relative);
    if (!itemsSorted) {
        // Stable, so steps placed at the same time keep the order they were added in.
        std::stable_sort(items.begin(), items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
        itemsSorted = true;
    }
}

void TweenCore::applyPosition() {
    const bool back = backwardPass();
    if (kind == TweenKind::Sequence) {
        double at = back ? duration - position : position;
        if (ease != Ease::Linear && duration > 0)
            at = duration * evaluateEase(ease, static_cast<float>(at / duration));
        playTimeline(at);
        return;
    }
    if (!driver) return;
    float p = duration > 0 ? static_cast<float>(position * perDuration) : 1.0f;
    // The product with perDuration can round to just under 1, and drivers set their exact end
    // value at 1.
    if (position >= duration) p = 1;
    if (back) p = 1 - p;
    drive(evaluateEase(ease, p));
}

void TweenCore::beginPass() {
    if (kind != TweenKind::Sequence) return;
    for (auto& item : items) item.fired = false;
    if (loopType == LoopType::Yoyo) return;  // the playhead turns round where it stands
    // Last step first: when two children drive the same value, the earliest one's start value is
    // written last and stays.
    for (std::size_t i = items.size(); i-- > 0;)
        if (TweenCore* child = items[i].tween; child && child->started) child->rewindValues();
    timeline = 0;
}

void TweenCore::playTimeline(double to) {
    const double from = timeline;
    timeline = to;
    const bool back = backwardPass();
    if (to >= from) {
        for (std::size_t i = 0; i < items.size() && !ended; ++i) visit(items[i], to, true, back);
    } else {
        for (std::size_t i = items.size(); i-- > 0 && !ended;) visit(items[i], to, false, back);
    }
}

// In a yoyo's backward pass a callback at 0.5 fires once the playhead has fallen to 0.5, otherwise
// once it has risen there. Going backwards, a child that never started is left alone, as goTo()
// would make it read its start value.
void TweenCore::visit(SequenceItem& item, double to, bool forward, bool backPass) {
    if (!item.tween) {
        bool reached = backPass ? to <= item.start + kSlack : to + kSlack >= item.start;
        if (reached && !item.fired) {
            item.fired = true;
            fire(item.callback);
        }
        return;
    }
    TweenCore& child = *item.tween;
    const double local = to - item.start;
    if (forward ? local + kSlack >= 0 : child.started) child.goTo(local);
}

void TweenCore::finish() {
    atEnd = true;
    // From here a kill or complete from the callbacks below changes nothing. Children are not
    // fixed or ended here, since their sequence may play them again in its next loop.
    if (!parent) outcomeFixed = true;
    fire(onStepComplete);
    if (ended) return;
    if (kind == TweenKind::DelayedCall) fire(call);
    if (ended) return;
    fire(onComplete);
    if (!parent && !ended) owner->end(*this, TweenOutcome::Completed);
}

void TweenCore::rewindValues() {
    if (kind == TweenKind::Sequence) {
        for (std::size_t i = items.size(); i-- > 0;) {
            items[i].fired = false;
            if (TweenCore* child = items[i].tween; child && child->started) child->rewindValues();
        }
        timeline = 0;
    } else if (driver && started) {
        driver->apply(0, 0);
    }
    // Must come before time is zeroed: a pending fast step would otherwise be copied over it by a
    // later settle().
    leaveFastPath();
    loop = 0;
    position = 0;
    time = 0;
    applied = false;
    atEnd = false;
    loopEndReached = false;
}

float TweenCore::elapsedPercentage(bool includeLoops) const {
    // A zero-length tween is either at 0 or at 1. Otherwise, with loops included, delay 1,
    // duration 2, 3 loops and time 4 give 3 / 6 = 0.5.
    if (duration <= 0) return atEnd ? 1.0f : 0.0f;
    if (!includeLoops || endless()) return static_cast<float>(std::clamp(currentPosition() / duration, 0.0, 1.0));
    const double played = std::max(0.0, currentTime() - delay);
    return static_cast<float>(std::clamp(played / (duration * loops), 0.0, 1.0));
}

void TweenCore::fire(const TweenCallback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        Debug::logException(std::current_exception());
    }
}

void TweenCore::clear() {
    Tweens* keepOwner = owner;
    std::uint32_t keepIndex = index;
    // The new generation makes handles to the previous tween miss in Tweens::record().
    std::uint32_t nextGeneration = generation + 1;
    if (nextGeneration == 0) nextGeneration = 1;  // 0 names no tween
    *this = TweenCore{};
    owner = keepOwner;
    index = keepIndex;
    generation = nextGeneration;
}

}  // namespace engine
