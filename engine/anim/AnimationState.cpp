/*
 * Plays animations on numbered tracks, where a slot of tracks_ holds the current entry and its
 * queue hangs behind it through next_. update passes the scaled step to advance, which waits,
 * starts the entry, delivers a stretch of time through deliverWindow and hands over to the next
 * entry; callbacks go out through fire. A callback may change tracks, queues or listeners in the
 * middle of this, so playback asks stillPlaying before it goes on. Entries that leave a track pass
 * through retire, which keeps raw pointers to them valid for a while.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <string>

#include "engine/platform/Debug.h"

namespace engine {
namespace {
// Bounds the resize in makeEntry, so a wild track number cannot allocate a huge vector.
constexpr int kMaxTracks = 64;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

bool AnimationState::validTrack(int track, const char* operation) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Debug::logError(std::string("AnimationState.") + operation + ": track " + std::to_string(track) +
                    " is out of range (0 to " + std::to_string(kMaxTracks - 1) + ")");
    return false;
}

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, std::string_view name, bool loop,
                                                      const char* operation) {
    // Both checks come before tracks_ is touched, so a refused call changes nothing. On success
    // the slot for track exists, but the entry is not in it yet; the caller places it.
    if (!validTrack(track, operation)) return nullptr;
    const AnimationData* animation = data_ ? data_->findAnimation(name) : nullptr;
    if (!animation) {
        std::string figure = data_ ? "figure \"" + data_->figure() + "\"" : "a figure without data";
        Debug::logError(std::string("AnimationState.") + operation + ": " + figure + " has no animation \"" +
                        std::string(name) + "\"");
        return nullptr;
    }
    auto entry = std::shared_ptr<TrackEntry>(new TrackEntry(*animation, track, loop));
    // The entry shares ownership of the skeleton data its animation was looked up in, so the data
    // lives at least as long as the entry.
    entry->keepData_ = data_;
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return entry;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    auto entry = makeEntry(track, name, loop, "setAnimation");
    if (!entry) return nullptr;
    // The new entry is in the slot before the old one ends, so an End callback sees the track as
    // it now is and may replace it again.
    std::shared_ptr<TrackEntry> old = std::move(tracks_[static_cast<std::size_t>(track)]);
    tracks_[static_cast<std::size_t>(track)] = entry;
    if (old) endEntry(std::move(old));
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = makeEntry(track, name, loop, "addAnimation");
    if (!entry) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    // The reference holds because makeEntry has already done any resize of tracks_, and no
    // callback runs below.
    std::shared_ptr<TrackEntry>& slot = tracks_[static_cast<std::size_t>(track)];
    if (!slot) {
        // With nothing to follow, the delay becomes a countdown in the entry's own scaled time,
        // which advance works off before Start.
        entry->delay_ = entry->wait_ = delay > 0 ? delay : 0;
        slot = entry;
        return entry.get();
    }
    TrackEntry* last = slot.get();
    bool lastIsCurrent = true;
    while (last->next_) {
        last = last->next_.get();
        lastIsCurrent = false;
    }
    // An entry still in the queue has not played, so its pass in progress is its first, counted
    // from 0.
    float lastTime = lastIsCurrent ? last->trackTime_ : 0;
    float at;
    if (delay > 0) {
        at = delay;
    } else {
        float d = last->duration();
        // With a duration of 2 and a track time of 5, a loop ends its pass at 2 * (1 + 2) = 6, and
        // a delay of -0.5 makes that 5.5. A loop standing exactly on a pass end, say 4, also gets
        // 6. Without looping the result is 2, or the present track time once that is later.
        if (d <= 0)
            at = lastTime;
        else if (last->loop_)
            at = d * (1 + std::floor(lastTime / d));
        else
            at = d > lastTime ? d : lastTime;
        at += delay;
    }
    entry->delay_ = at > 0 ? at : 0;
    last->next_ = entry;
    return entry.get();
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    // The move empties the slot before End fires, so a callback that plays something on this track
    // is not undone here.
    std::shared_ptr<TrackEntry> old = std::move(tracks_[static_cast<std::size_t>(track)]);
    if (old) endEntry(std::move(old));
}

void AnimationState::clearTracks() {
    // The size is read again on each pass because an End callback may add tracks.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) clearTrack(i);
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].get();
}

// ---------------------------------------------------------------- time

void AnimationState::update(float deltaTime) {
    // Two lists give a retired entry its grace: this update moves it from retired_ to
    // retiredBefore_, and the next one frees it. A pointer returned earlier can therefore still be
    // read during the update after the entry left.
    retiredBefore_.clear();
    retiredBefore_.swap(retired_);
    // A negative or non-finite step counts as 0 but still reaches advance, so an entry with no
    // wait left can fire Start and its events at time 0.
    float delta = (std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime : 0) * timeScale_;
    // Indexing is needed here, since a callback may resize tracks_ and invalidate iterators.
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) advance(static_cast<int>(i), tracks_[i], delta);
}

// Each round of the loop plays one entry up to its hand-over, so a long step can run through
// several queued entries. entry is held by value, which keeps it alive when a callback takes it
// off the track.
void AnimationState::advance(int track, std::shared_ptr<TrackEntry> entry, float stateDelta) {
    while (entry) {
        float local = stateDelta * entry->timeScale_;
        if (entry->wait_ > 0) {
            // A step that exactly equals the wait starts the entry now, with 0 left to play.
            if (local < entry->wait_) {
                entry->wait_ -= local;
                return;
            }
            local -= entry->wait_;
            entry->wait_ = 0;
        }
        unsigned epoch = entry->epoch_;
        if (!entry->started_) {
            entry->started_ = true;
            fire(Kind::Start, entry.get());
            if (!stillPlaying(track, entry.get(), epoch)) return;
        }
        // Read after Start, so an entry queued by the Start callback already counts in this step.
        std::shared_ptr<TrackEntry> next = entry->next_;
        float from = entry->trackTime_;
        float to = from + local;
        // A delay already passed hands over at the present track time; the clock never runs back.
        float handOver = next ? (next->delay_ > from ? next->delay_ : from) : 0;
        bool handing = next && to >= handOver;
        if (handing) to = handOver;
        if (!deliverWindow(track, entry.get(), from, to)) return;
        entry->trackTime_ = to;
        entry->includeStart_ = false;
        if (!handing) return;

        // The queued entry takes over with the time left of this step.
        float leftLocal = from + local - handOver;
        // Converts the rest back to state time, as the next entry has its own scale. With a step
        // of 1, scale 2, track time 0.5 and hand-over at 1.5, the local rest is 0.5 + 2 - 1.5 = 1,
        // so 0.5 is passed on. Scale 0 leaves nothing and avoids the division.
        float left = entry->timeScale_ > 0 ? leftLocal / entry->timeScale_ : 0;
        // Unlinked first, because endEntry drops whatever still hangs behind the entry and would
        // retire next as well.
        entry->next_ = nullptr;
        tracks_[static_cast<std::size_t>(track)] = next;
        endEntry(entry);
        // An End callback may have put something else on the track; next is then no longer ours to
        // play.
        if (tracks_[static_cast<std::size_t>(track)] != next) return;
        entry = std::move(next);
        stateDelta = left;
    }
}

// The epoch tells apart an entry that is still in its slot but was re-timed by a callback from one
// left alone.
bool AnimationState::stillPlaying(int track, const TrackEntry* entry, unsigned epoch) const {
    return static_cast<std::size_t>(track) < tracks_.size() && tracks_[static_cast<std::size_t>(track)].get() == entry &&
           entry->epoch_ == epoch;
}

// Delivers, in time order, what lies in (from, to] (or [from, to] on the entry's first step): events and
// loop ends. Times are worked in double so that consecutive steps split the timeline without gaps or overlaps.
bool AnimationState::deliverWindow(int track, TrackEntry* entry, float from, float to) {
    const AnimationData& anim = entry->animation();
    const double a = from, b = to, d = anim.duration;
    const bool first = entry->includeStart_;
    const unsigned epoch = entry->epoch_;
    // The open start keeps an event on a step boundary from firing twice: with steps 0 to 0.5 and
    // 0.5 to 1, an event at 0.5 belongs to the first.
    auto inWindow = [&](double x) { return (x > a || (first && x == a)) && x <= b; };
    auto at = [&](double x, Kind kind, const EventData* ev) {
        // The callback reads the time of its own event as the track time, not the end of the step.
        entry->trackTime_ = static_cast<float>(x);
        fire(kind, entry, ev);
        return stillPlaying(track, entry, epoch);
    };

    if (d <= 0) {
        // A zero-length animation passes once per step (only once in all when it does not loop).
        if (!(first || (entry->loop_ && b > a))) return true;
        for (const EventData& ev : anim.events)
            if (!at(a, Kind::Event, &ev)) return false;
        return at(a, Kind::Complete, nullptr);
    }
    if (!entry->loop_) {
        // Events go out in list order, so time order here relies on anim.events being sorted by
        // time.
        for (const EventData& ev : anim.events)
            if (inWindow(ev.time) && !at(ev.time, Kind::Event, &ev)) return false;
        if (inWindow(d) && !at(d, Kind::Complete, nullptr)) return false;
        return true;
    }
    // One pass extra on each side covers rounding in the division; inWindow drops what does not
    // belong. For 1.5 to 4.25 with duration 2, passes 0 to 3 are tried and Complete fires at 2 and
    // 4.
    double firstPass = std::floor(a / d) - 1, lastPass = std::floor(b / d) + 1;
    for (double k = firstPass < 0 ? 0 : firstPass; k <= lastPass; ++k) {
        double passStart = k * d, passEnd = (k + 1) * d;
        for (const EventData& ev : anim.events) {
            double x = passStart + ev.time;
            // An event placed beyond the duration fires at the pass end, just before that pass's
            // Complete.
            if (x > passEnd) x = passEnd;
            if (inWindow(x) && !at(x, Kind::Event, &ev)) return false;
        }
        if (inWindow(passEnd) && !at(passEnd, Kind::Complete, nullptr)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- leaving and callbacks

void AnimationState::endEntry(std::shared_ptr<TrackEntry> entry) {
    dropQueue(*entry);
    TrackEntry* raw = entry.get();
    // Entries that never started, or have already ended, leave without an End callback.
    bool played = raw->started_ && !raw->ended_;
    raw->ended_ = true;
    // Retired before firing, so raw still points to a live entry while the End callbacks run.
    retire(std::move(entry));
    if (played) fire(Kind::End, raw);
}

void AnimationState::dropQueue(TrackEntry& entry) {
    std::shared_ptr<TrackEntry> queued = std::move(entry.next_);
    while (queued) {
        // Unlinking one by one keeps a long queue from being destroyed recursively. The entries
        // are retired rather than freed, since addAnimation handed out pointers to them.
        std::shared_ptr<TrackEntry> after = std::move(queued->next_);
        queued->ended_ = true;
        retire(std::move(queued));
        queued = std::move(after);
    }
}

void AnimationState::retire(std::shared_ptr<TrackEntry> entry) { retired_.push_back(std::move(entry)); }

void AnimationState::fire(Kind kind, TrackEntry* entry, const EventData* event) {
    // The entry's own callback runs from a copy, as it may replace itself; only the one of this kind is
    // copied. A listener's stays alive in its slot, which the copy of the list below holds.
    auto call = [&](const TrackEntry::Callback& start, const TrackEntry::Callback& complete,
                    const TrackEntry::Callback& end, const TrackEntry::EventCallback& onEvent, bool copy) {
        if (kind == Kind::Event) {
            if (!onEvent) return;
            if (!copy) return Debug::guarded([&] { onEvent(entry, *event); });
            TrackEntry::EventCallback own = onEvent;
            Debug::guarded([&] { own(entry, *event); });
            return;
        }
        const TrackEntry::Callback& plain = kind == Kind::Start ? start : kind == Kind::Complete ? complete : end;
        if (!plain) return;
        if (!copy) return Debug::guarded([&] { plain(entry); });
        TrackEntry::Callback own = plain;
        Debug::guarded([&] { own(entry); });
    };
    call(entry->start, entry->complete, entry->end, entry->event, true);
    if (listeners_.empty()) return;
    // Callbacks may add or remove listeners during the loop. One added now first hears the next
    // callback; one removed now is skipped through its flag, and its slot lives until this copy
    // goes.
    std::vector<std::shared_ptr<ListenerSlot>> listeners = listeners_;
    for (const auto& slot : listeners)
        if (!slot->removed)
            call(slot->listener.start, slot->listener.complete, slot->listener.end, slot->listener.event, false);
}

int AnimationState::addListener(Listener listener) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove another listener.
    int id = nextListenerId_++;
    listeners_.push_back(std::make_shared<ListenerSlot>(ListenerSlot{id, std::move(listener)}));
    return id;
}

int AnimationState::addEventListener(TrackEntry::EventCallback onEvent) {
    Listener l;
    l.event = std::move(onEvent);
    return addListener(std::move(l));
}

int AnimationState::addCompleteListener(TrackEntry::Callback onComplete) {
    Listener l;
    l.complete = std::move(onComplete);
    return addListener(std::move(l));
}

void AnimationState::removeListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            listeners_.erase(it);
            return;
        }
    }
}

}  // namespace engine
