/*
 * Drives AnimationState by hand through update steps and compares the callbacks it raises with
 * expected text timelines. A test builds a state over the skeleton from figure(), attaches
 * callbacks to the entry that setAnimation or addAnimation returns, and then steps time. Because
 * start is raised during update and not by the call that creates the entry, attaching callbacks
 * between the two loses nothing. Recorder turns callbacks into lines that can be compared whole,
 * while LogCapture holds the error log of a test that provokes failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/platform/Debug.h"

using namespace engine;

namespace {

// One "kind:name@trackTime" line per callback, in the order they came.
struct Recorder {
    // Grows over the whole test and is not cleared, so a comparison also proves that nothing extra
    // was raised earlier.
    std::vector<std::string> lines;
    // The time is read while the callback runs, so a line shows where the entry stood at that
    // moment and not where the step ended. Two decimals absorb the rounding of many summed steps,
    // so 300 small frames and one long one can give equal text.
    void add(const std::string& kind, TrackEntry* e, const std::string& extra = "") {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", e->trackTime());
        lines.push_back(kind + ":" + e->animationName() + (extra.empty() ? "" : "/" + extra) + "@" + time);
    }
    // The lambdas keep a pointer to this recorder, so it must stay in place while a watched entry
    // can still call back. Several entries may share one recorder, which then shows how their
    // callbacks interleave.
    void watch(TrackEntry* e) {
        e->start = [this](TrackEntry* x) { add("start", x); };
        e->complete = [this](TrackEntry* x) { add("complete", x); };
        e->end = [this](TrackEntry* x) { add("end", x); };
        e->event = [this](TrackEntry* x, const EventData& ev) { add("event", x, ev.name); };
    }
};

// The animations are chosen for their edges. The idle has events exactly at 0 and at its full
// length, where two loops meet; attack has one event halfway; walk has none, so only its start,
// completion and end can show; blink has no length at all. Changing a duration or event time here
// shifts the expected numbers throughout the tests below.
std::shared_ptr<const SkeletonData> figure() {
    return std::make_shared<const SkeletonData>(
        "hero", std::vector<std::string>{"default"},
        std::vector<AnimationData>{
            {"idle", 1.0f, {{"begin", 0.0f}, {"a", 0.25f}, {"b", 0.75f}, {"last", 1.0f}}},
            {"attack", 0.5f, {{"hit", 0.25f}}},
            {"walk", 0.5f, {}},
            {"blink", 0.0f, {{"flash", 0.0f}}},
        });
}

// The Debug sink is global, so the destructor must take it away again before the captured vector
// is gone. Errors still reach the sink while Debug is disabled, which is what the counts in the
// tests rely on.
struct LogCapture {
    std::vector<std::string> errors;
    LogCapture() {
        Debug::setEnabled(false);
        Debug::setSink([this](LogType t, std::string_view m) {
            if (t == LogType::Error) errors.emplace_back(m);
        });
    }
    ~LogCapture() {
        Debug::setSink(nullptr);
        Debug::setEnabled(true);
    }
};

// What a looping idle delivers over 2.5 s, whatever the steps: every event once per pass, in time order,
// each loop's last event before its completion and the next loop's first event after it.
TEST(AnimationStateEvents, SameTimelineForAnyStepPattern) {
    // 2.5 s covers two full passes and half of a third, so the list stops at a in the third pass:
    // b would come at 2.75. There is no end line, since a looping entry stays current.
    const std::vector<std::string> expected = {
        "start:idle@0.00",         "event:idle/begin@0.00", "event:idle/a@0.25",     "event:idle/b@0.75",
        "event:idle/last@1.00",    "complete:idle@1.00",    "event:idle/begin@1.00", "event:idle/a@1.25",
        "event:idle/b@1.75",       "event:idle/last@2.00",  "complete:idle@2.00",    "event:idle/begin@2.00",
        "event:idle/a@2.25",
    };
    struct Case {
        const char* name;
        std::vector<float> steps;
    };
    // Each pattern sums to 2.5 s. The uneven one lands on the loop boundary at 1.0 and then moves
    // just 0.001 past it, and the last one stops exactly on 0.25, 0.75, 1.0 and 1.25. An event on
    // a step boundary must come once, neither skipped nor repeated by the next step.
    const Case cases[] = {
        {"frames of 1/120 s", std::vector<float>(300, 1.0f / 120.0f)},
        {"one long frame", {2.5f}},
        {"uneven frames", {0.1f, 0.9f, 0.001f, 1.149f, 0.35f}},
        {"frames ending on event times", {0.25f, 0.5f, 0.25f, 0.25f, 1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(figure());
        Recorder rec;
        rec.watch(state.setAnimation(0, "idle", true));
        for (float s : c.steps) state.update(s);
        EXPECT_EQ(rec.lines, expected);
    }
}

TEST(AnimationStateEvents, CompletionOncePerLoopAndOnceForAOneShot) {
    struct Case {
        bool loop;
        float seconds;
        int completes;
    };
    // A pass of attack lasts 0.5 s, so 2.01 s holds four completions and 1.99 s three, while a
    // one-shot completes once however long it runs. The 0.01 s margin keeps the rounding of a
    // hundred summed steps from crossing a boundary.
    for (Case c : {Case{true, 2.01f, 4}, Case{true, 1.99f, 3}, Case{false, 5.0f, 1}, Case{false, 0.49f, 0}}) {
        SCOPED_TRACE(std::to_string(c.loop) + " " + std::to_string(c.seconds));
        AnimationState state(figure());
        int completes = 0;
        state.setAnimation(0, "attack", c.loop)->complete = [&](TrackEntry*) { ++completes; };
        // Two ways: one step, and many small ones.
        state.update(c.seconds);
        EXPECT_EQ(completes, c.completes);
        AnimationState stepped(figure());
        int steppedCompletes = 0;
        stepped.setAnimation(0, "attack", c.loop)->complete = [&](TrackEntry*) { ++steppedCompletes; };
        for (int i = 0; i < 100; ++i) stepped.update(c.seconds / 100);
        EXPECT_EQ(steppedCompletes, c.completes);
    }
}

// With no length, time cannot divide into passes. The one-shot delivers its event and completion
// in the first update and nothing in the second. The looping one completes once in each update, so
// a single step cannot spin forever.
TEST(AnimationStateEvents, ZeroLengthAnimationPassesOncePerStepWhenLooping) {
    AnimationState state(figure());
    Recorder rec;
    rec.watch(state.setAnimation(0, "blink", false));
    state.update(0.1f);
    state.update(0.1f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:blink@0.00", "event:blink/flash@0.00", "complete:blink@0.00"}));
    AnimationState looping(figure());
    int completes = 0;
    looping.setAnimation(0, "blink", true)->complete = [&](TrackEntry*) { ++completes; };
    for (int i = 0; i < 3; ++i) looping.update(0.1f);
    EXPECT_EQ(completes, 3);
}

// The replaced entry gets an end at the time it had reached, 0.40, and no complete, because it did
// not reach 0.5. The end of the old entry comes before the start of the new one.
TEST(AnimationStateTracks, SetAnimationReplacesWithoutCompletion) {
    AnimationState state(figure());
    Recorder rec;
    rec.watch(state.setAnimation(0, "attack", false));
    state.update(0.4f);  // hit at 0.25 has fired, completion at 0.5 has not
    rec.watch(state.setAnimation(0, "walk", true));
    state.update(0.1f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:attack@0.00", "event:attack/hit@0.25", "end:attack@0.40",
                                                   "start:walk@0.00"}));
    EXPECT_EQ(state.getCurrent(0)->animationName(), "walk");
}

// The first entry was replaced before an update ran, so it never started, and an entry that never
// started gets no end either.
TEST(AnimationStateTracks, ReplacedBeforeItPlayedRaisesNothing) {
    AnimationState state(figure());
    Recorder rec;
    rec.watch(state.setAnimation(0, "attack", false));
    rec.watch(state.setAnimation(0, "idle", true));
    state.update(0.01f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:idle@0.00", "event:idle/begin@0.00"}));
}

// A failed call returns null, logs one error and leaves the current entry as it was. That holds
// for an unknown name in both setAnimation and addAnimation, and for a negative track.
TEST(AnimationStateTracks, UnknownNameFailsDetectablyAndKeepsTheTrack) {
    LogCapture log;
    AnimationState state(figure());
    TrackEntry* idle = state.setAnimation(0, "idle", true);
    EXPECT_EQ(state.setAnimation(0, "jump", false), nullptr);
    EXPECT_EQ(state.addAnimation(0, "jump", false, 0), nullptr);
    EXPECT_EQ(state.setAnimation(-1, "idle", false), nullptr);
    EXPECT_EQ(state.getCurrent(0), idle);
    // ASSERT and not EXPECT, because the lines below index into the vector.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("\"hero\" has no animation \"jump\""), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[2].find("track -1"), std::string::npos) << log.errors[2];

    // A state made without skeleton data has no animations to find, so it fails the same way and
    // adds the fourth error.
    AnimationState empty;
    EXPECT_EQ(empty.setAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(log.errors.size(), 4u);
}

// A delay of 0 is resolved when the entry is queued: delay() already reads 0.5, the end of attack.
// The step of 0.6 s is split there, so walk starts at 0 and receives the remaining 0.1 s in the
// same update.
TEST(AnimationStateTracks, QueuedEntryTakesOverWithTheLeftoverTime) {
    AnimationState state(figure());
    Recorder rec;
    rec.watch(state.setAnimation(0, "attack", false));
    TrackEntry* walk = state.addAnimation(0, "walk", true, 0);
    rec.watch(walk);
    EXPECT_FLOAT_EQ(walk->delay(), 0.5f);
    state.update(0.6f);  // attack ends at 0.5, walk has played 0.1
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:attack@0.00", "event:attack/hit@0.25",
                                                   "complete:attack@0.50", "end:attack@0.50", "start:walk@0.00"}));
    ASSERT_EQ(state.getCurrent(0), walk);
    EXPECT_NEAR(walk->trackTime(), 0.1f, 1e-6);
}

// A delay of 0 or less counts from the end of the previous entry, a positive one from its start.
TEST(AnimationStateTracks, QueueDelayRules) {
    struct Case {
        const char* name;
        bool firstLoops;
        float playedBeforeQueue;
        float delay;
        float takeOver;  // in the first entry's track time
    };
    // Worked through: attack ends at 0.5, and 0.5 - 0.2 gives 0.3. An idle at 1.3 is in its second
    // loop, which ends at 2.0. An attack that ran to 0.8 is past its end, so the take-over point
    // is the present time, 0.8.
    const Case cases[] = {
        {"after a one-shot, at its end", false, 0.1f, 0, 0.5f},
        {"after a one-shot, earlier by a negative delay", false, 0.1f, -0.2f, 0.3f},
        {"after a loop, at the end of the loop in progress", true, 1.3f, 0, 2.0f},
        {"a positive delay counts from the previous start", false, 0.0f, 0.2f, 0.2f},
        {"after a one-shot already over, at once", false, 0.8f, 0, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(figure());
        TrackEntry* first = state.setAnimation(0, c.firstLoops ? "idle" : "attack", c.firstLoops);
        state.update(c.playedBeforeQueue);
        TrackEntry* next = state.addAnimation(0, "walk", true, c.delay);
        EXPECT_NEAR(next->delay(), c.takeOver, 1e-5);
        // The two updates stop 0.005 s before the take-over and 0.005 s after it, which pins the
        // moment from both sides. When the take-over is already due there is no time before it to
        // test, so only the second update runs.
        float untilTakeOver = c.takeOver - c.playedBeforeQueue;
        if (untilTakeOver > 0.01f) {
            state.update(untilTakeOver - 0.005f);
            EXPECT_EQ(state.getCurrent(0), first);
        }
        state.update(0.01f);
        EXPECT_EQ(state.getCurrent(0), next);
    }
}

// While the delay runs, the entry has not started and its track time stays at 0. The two steps add
// up to 0.4 s, and what exceeds the 0.3 s delay becomes its first 0.1 s of play. Track 0 is
// untouched by work on track 1.
TEST(AnimationStateTracks, AddOnAnEmptyTrackWaitsItsDelay) {
    AnimationState state(figure());
    int starts = 0;
    TrackEntry* e = state.addAnimation(1, "walk", true, 0.3f);
    e->start = [&](TrackEntry*) { ++starts; };
    state.update(0.2f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(e->trackTime(), 0);
    state.update(0.2f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(e->trackTime(), 0.1f, 1e-6);
    EXPECT_EQ(state.getCurrent(0), nullptr);
}

// The idle has started, so it gets its end at 0.10. The queued walk never started and goes
// silently. The 2 s step reaches well past the take-over at 1.0, so a queue that survived the
// clear would show.
TEST(AnimationStateTracks, ClearTrackEndsAndDropsTheQueue) {
    AnimationState state(figure());
    Recorder rec;
    rec.watch(state.setAnimation(0, "idle", true));
    rec.watch(state.addAnimation(0, "walk", true, 0));
    state.update(0.1f);
    state.clearTrack(0);
    state.update(2.0f);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:idle@0.00", "event:idle/begin@0.00", "end:idle@0.10"}));
}

TEST(AnimationStateTime, EntryAndStateScalesMultiply) {
    struct Case {
        float entryScale, stateScale;
        float secondsToComplete;
    };
    // The time to completion is 0.5 s divided by both scales, so 2 x 0.25 gives 1.0 s. A negative
    // scale holds the entry at 0 and does not run it backwards; its huge expected time marks a
    // case that must not complete.
    for (Case c : {Case{1, 1, 0.5f}, Case{2, 1, 0.25f}, Case{1, 0.5f, 1.0f}, Case{2, 0.25f, 1.0f}, Case{-1, 1, 1e9f}}) {
        SCOPED_TRACE(std::to_string(c.entryScale) + " x " + std::to_string(c.stateScale));
        AnimationState state(figure());
        state.setTimeScale(c.stateScale);
        bool done = false;
        TrackEntry* e = state.setAnimation(0, "attack", false);
        e->setTimeScale(c.entryScale);
        e->complete = [&](TrackEntry*) { done = true; };
        float t = 0;
        // The 3 s cap ends the loop for the case that never completes.
        while (!done && t < 3) {
            state.update(1.0f / 120);
            t += 1.0f / 120;
        }
        if (c.secondsToComplete > 3) {
            EXPECT_FALSE(done);
            EXPECT_EQ(e->trackTime(), 0);
        } else {
            // Completion is only seen at the end of a step, so the measured time may be about one
            // frame late.
            EXPECT_NEAR(t, c.secondsToComplete, 1.5f / 120);
        }
    }
}

// Moving the time back makes the hit at 0.25 due again, so it is delivered twice. The entry is
// still the same one, so start is not raised a second time.
TEST(AnimationStateTime, ResettingTrackTimeReplaysFromTheStart) {
    AnimationState state(figure());
    Recorder rec;
    TrackEntry* e = state.setAnimation(0, "attack", false);
    rec.watch(e);
    state.update(0.4f);
    e->setTrackTime(0);
    state.update(0.3f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:attack@0.00", "event:attack/hit@0.25",
                                                   "event:attack/hit@0.25"}));
    EXPECT_NEAR(e->trackTime(), 0.3f, 1e-6);
}

// One 3 s step would cover three idle passes. The callback replaces the entry at 0.25, and
// everything still due from it in that step is dropped: b, last and the completions.
TEST(AnimationStateTime, ACallbackThatReplacesTheEntryStopsItsDelivery) {
    AnimationState state(figure());
    std::vector<std::string> seen;
    TrackEntry* idle = state.setAnimation(0, "idle", true);
    idle->event = [&](TrackEntry*, const EventData& ev) {
        seen.push_back(ev.name);
        if (ev.name == "a") state.setAnimation(0, "walk", true);
    };
    int idleCompletes = 0;
    idle->complete = [&](TrackEntry*) { ++idleCompletes; };
    state.update(3.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "a"}));
    EXPECT_EQ(idleCompletes, 0);
    EXPECT_EQ(state.getCurrent(0)->animationName(), "walk");
    EXPECT_EQ(idle->animationName(), "idle");  // still readable in the update after it left
}

// A one-shot rewound inside its own complete callback plays again. 130 steps are about 1.08 s,
// which gives completions near 0.5 and 1.0 and hits near 0.25 and 0.75; a third hit would need
// about 1.25 s.
TEST(AnimationStateTime, ARestartFromTheCompletionCallbackLoopsAOneShot) {
    AnimationState state(figure());
    int hits = 0, completes = 0;
    TrackEntry* e = state.setAnimation(0, "attack", false);
    e->event = [&](TrackEntry*, const EventData&) { ++hits; };
    e->complete = [&](TrackEntry* x) {
        ++completes;
        x->setTrackTime(0);
    };
    for (int i = 0; i < 130; ++i) state.update(1.0f / 120);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(hits, 2);
}

// In the 1 s step attack completes at 0.5 and the queued walk takes the other 0.5 s, just enough
// to complete as well. After removeListener the second attack passes its hit at 0.25 unheard, and
// 0.3 s is too short for a completion.
TEST(AnimationStateListeners, StateListenersHearEveryEntryAfterItsOwnCallbacks) {
    AnimationState state(figure());
    std::vector<std::string> order;
    int id = state.addEventListener([&](TrackEntry* e, const EventData& ev) {
        order.push_back("state:" + e->animationName() + "/" + ev.name);
    });
    state.addCompleteListener([&](TrackEntry* e) { order.push_back("state-complete:" + e->animationName()); });
    TrackEntry* attack = state.setAnimation(0, "attack", false);
    attack->event = [&](TrackEntry*, const EventData& ev) { order.push_back("entry:" + ev.name); };
    state.addAnimation(0, "walk", false, 0);
    state.update(1.0f);
    state.removeListener(id);
    state.setAnimation(0, "attack", false);
    state.update(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"entry:hit", "state:attack/hit", "state-complete:attack",
                                               "state-complete:walk"}));
}

TEST(AnimationStateListeners, AThrowingCallbackIsLoggedAndTheOthersRun) {
    LogCapture log;
    std::vector<std::string> exceptions;
    // Takes the place of the sink that LogCapture installed, since that one keeps errors only. The
    // LogCapture destructor clears whichever sink is set.
    Debug::setSink([&](LogType t, std::string_view m) {
        if (t == LogType::Exception) exceptions.emplace_back(m);
    });
    AnimationState state(figure());
    int heard = 0;
    state.addEventListener([&](TrackEntry*, const EventData&) { ++heard; });
    state.setAnimation(0, "attack", true)->event = [](TrackEntry*, const EventData&) {
        throw std::runtime_error("boom");
    };
    state.update(1.0f);
    // A looping attack hits at 0.25 and 0.75 in 1 s. The throw from the entry's own callback stops
    // neither the state listener nor the second hit.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(exceptions, (std::vector<std::string>{"boom", "boom"}));
}

}  // namespace
