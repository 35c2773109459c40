#pragma once
// One animation playing (or queued) on a track of an AnimationState. An entry stays valid while it is on
// its track and for one more state update after it leaves (so callbacks and the caller that replaced it
// may still read it); do not keep it longer.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class AnimationState;

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry*)>;
    using EventCallback = std::function<void(TrackEntry*, const EventData&)>;

    // start: it begins to play (in the first update that reaches it). complete: it reaches the end of its
    // animation, at the end of every loop when looping. event: a named event of the animation is passed.
    // end: it leaves its track (replaced, cleared, or followed by the queued entry); never for an entry
    // that never started. Replacing an entry does not call its complete.
    Callback start, complete, end;
    EventCallback event;

    const AnimationData& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    float duration() const { return animation_->duration; }
    int trackIndex() const { return track_; }

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Multiplies the state's and the figure's scales. Negative scales count as 0.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Seconds played on this entry's clock; it grows past the duration (looping or holding the last pose).
    float trackTime() const { return trackTime_; }
    // Jumps to t (0 restarts): events at exactly t fire again on the next update, and the rest of the
    // current update's time is dropped when called from a callback.
    void setTrackTime(float t);
    // Where in the animation the entry stands: the track time wrapped by loops, or held at the end.
    float animationTime() const;
    bool isComplete() const { return trackTime_ >= animation_->duration; }
    bool hasStarted() const { return started_; }
    // For a queued entry: the previous entry's track time at which it takes over. For the first entry of
    // an empty track: the seconds (on its own clock) it waits before it plays.
    float delay() const { return delay_; }
    // The entry queued after this one, or nullptr.
    TrackEntry* next() const { return next_.get(); }

private:
    friend class AnimationState;
    TrackEntry(const AnimationData& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}

    const AnimationData* animation_;
    int track_;
    bool loop_;
    float timeScale_ = 1;
    float delay_ = 0;
    float wait_ = 0;        // still to wait before playing, first entry of an empty track only
    float trackTime_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool includeStart_ = true;  // the next update also delivers what lies exactly at trackTime_
    unsigned epoch_ = 0;        // bumped by setTrackTime so a running delivery knows to stop
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<const SkeletonData> keepData_;  // the animation lives in it
};

}  // namespace engine
