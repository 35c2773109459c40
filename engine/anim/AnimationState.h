#pragma once
// Tracks of animations for one figure. update(dt) advances every track; on each track, events, loop ends
// (complete) and hand-overs to queued entries are delivered in time order, each exactly once per pass
// over its time, however long the step. A callback that replaces or re-times the entry it is told about
// stops that entry's delivery for the rest of the step.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class AnimationState {
public:
    struct Listener {
        TrackEntry::Callback start, complete, end;
        TrackEntry::EventCallback event;
    };

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Plays name on track at once, replacing the current entry (its end fires, its complete does not)
    // and dropping what was queued. An unknown name (or a state without data) logs an error, leaves the
    // track as it is and returns nullptr.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // Queues name after the last entry of the track. delay > 0: it takes over when the previous entry's
    // track time reaches delay; delay <= 0: at the end of the previous entry's pass in progress (its loop,
    // or its animation), moved earlier by -delay. On an empty track it plays after delay seconds.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // Ends the track's entry (end fires) and drops its queue.
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Multiplies every entry's scale; negative scales count as 0.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    void update(float deltaTime);

    // Every entry's start, complete, end and events, after the entry's own callbacks. Returns an id.
    int addListener(Listener listener);
    int addEventListener(TrackEntry::EventCallback onEvent);
    int addCompleteListener(TrackEntry::Callback onComplete);
    void removeListener(int id);

private:
    enum class Kind { Start, Event, Complete, End };
    struct ListenerSlot {
        int id;
        Listener listener;
        bool removed = false;
    };

    std::shared_ptr<TrackEntry> makeEntry(int track, std::string_view name, bool loop, const char* operation);
    bool validTrack(int track, const char* operation) const;
    void advance(int track, std::shared_ptr<TrackEntry> entry, float stateDelta);
    bool deliverWindow(int track, TrackEntry* entry, float from, float to);
    bool stillPlaying(int track, const TrackEntry* entry, unsigned epoch) const;
    void endEntry(std::shared_ptr<TrackEntry> entry);
    void dropQueue(TrackEntry& entry);
    void retire(std::shared_ptr<TrackEntry> entry);
    void fire(Kind kind, TrackEntry* entry, const EventData* event = nullptr);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    // Entries that left their tracks, freed after one more update.
    std::vector<std::shared_ptr<TrackEntry>> retired_, retiredBefore_;
    std::vector<std::shared_ptr<ListenerSlot>> listeners_;
    int nextListenerId_ = 1;
    float timeScale_ = 1;
};

}  // namespace engine
