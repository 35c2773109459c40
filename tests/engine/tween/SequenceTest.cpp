/*
 * Tests timelines built from tweens, intervals and callbacks by stepping frames by hand and
 * looking at what ran and when. Steps can push "name@frame" marks into one shared list, so a
 * single comparison covers both order and timing; other tests read the driven values instead.
 * Frames last 1/120 s unless a test changes that, so half a second is 60 frames. A timeline takes
 * its steps before it first plays and then owns them: it loops, completes and kills them with
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::Value;

namespace {

class Sequences : public tweentest::TweenFixture {
public:
    // A step that writes "name@frame" when it completes.
    Tween mark(const std::string& name, float duration) {
        // The value goes nowhere; the tween exists for its length and its completion.
        return Tweens::to([] { return 0.0f; }, [](float) {}, 1.0f, duration).onComplete(marker(name));
    }
    TweenCallback marker(const std::string& name) {
        // The name is copied into the callback, while the frame is read when it runs, not when it
        // is made.
        return [this, name] { events.push_back(name + "@" + std::to_string(frame())); };
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(Sequences, StepsLandOnTheirTimes) {
    // Frames of 1/120 s; every sequence is made between frames 0 and 1.
    struct Case {
        const char* name;
        // The fixture is passed in, so the builders need no capture. Each returns a timeline that
        // has not played yet, which lets the loop still attach the final mark.
        std::function<Sequence(Sequences&)> build;
        Events expected;
    };
    // A mark is the end time in seconds times 120. A 0.5 s step inserted at 0.25 s ends at 0.75 s,
    // hence B@90, and the sequence ends with its latest step, not the last one added.
    const Case cases[] = {
        {"append then append", [](Sequences& s) { return Tweens::sequence().append(s.mark("A", 0.5f)).append(s.mark("B", 0.5f)); },
         {"A@60", "B@120", "seq@120"}},
        {"join runs alongside the step before",
         [](Sequences& s) { return Tweens::sequence().append(s.mark("A", 0.5f)).join(s.mark("B", 0.25f)); },
         {"B@30", "A@60", "seq@60"}},
        {"insert at a time",
         [](Sequences& s) { return Tweens::sequence().append(s.mark("A", 0.5f)).insert(0.25f, s.mark("B", 0.5f)); },
         {"A@60", "B@90", "seq@90"}},
        {"interval before a step",
         [](Sequences& s) { return Tweens::sequence().appendInterval(0.25f).append(s.mark("A", 0.25f)); },
         {"A@60", "seq@60"}},
        {"prepended interval moves everything later",
         [](Sequences& s) { return Tweens::sequence().append(s.mark("A", 0.25f)).prependInterval(0.5f); },
         {"A@90", "seq@90"}},
        {"join after an interval starts with the interval",
         [](Sequences& s) {
             // B shares the start of the interval, 0.25 s, and ends at 0.5 s; had it joined A it
             // would end at frame 30.
             return Tweens::sequence().append(s.mark("A", 0.25f)).appendInterval(0.25f).join(s.mark("B", 0.25f));
         },
         {"A@30", "B@60", "seq@60"}},
        {"callback between steps",
         [](Sequences& s) {
             return Tweens::sequence().append(s.mark("A", 0.25f)).appendCallback(s.marker("X")).append(s.mark("B", 0.25f));
         },
         {"A@30", "X@30", "B@60", "seq@60"}},
        {"callback inserted at a time",
         [](Sequences& s) { return Tweens::sequence().append(s.mark("A", 0.5f)).insertCallback(0.1f, s.marker("X")); },
         {"X@12", "A@60", "seq@60"}},
        {"zero-length step runs at once",
         [](Sequences& s) {
             // Work at time 0 waits for the first frame, hence @1 and not @0, and takes nothing
             // from the time of B.
             return Tweens::sequence().append(s.mark("Z", 0)).appendCallback(s.marker("X")).append(s.mark("B", 0.25f));
         },
         {"Z@1", "X@1", "B@30", "seq@30"}},
        {"a step's delay is part of it",
         [](Sequences& s) {
             return Tweens::sequence().append(s.mark("A", 0.25f).setDelay(0.25f)).append(s.mark("B", 0.25f));
         },
         {"A@60", "B@90", "seq@90"}},
        {"sequence inside a sequence",
         [](Sequences& s) {
             // The inner timeline counts as one step of 0.5 s starting at 0.25 s; its completion
             // runs before the outer one.
             Sequence inner = Tweens::sequence().append(s.mark("A", 0.25f)).append(s.mark("B", 0.25f)).onComplete(s.marker("inner"));
             return Tweens::sequence().append(s.mark("C", 0.25f)).append(inner);
         },
         {"C@30", "A@60", "B@90", "inner@90", "seq@90"}},
        {"only callbacks: done in the first frame",
         [](Sequences& s) { return Tweens::sequence().appendCallback(s.marker("X")); }, {"X@1", "seq@1"}},
        {"delay of the sequence",
         [](Sequences& s) { return Tweens::sequence().setDelay(0.5f).append(s.mark("A", 0.25f)); },
         {"A@90", "seq@90"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // The frame counter runs on from case to case, so the start is taken off each mark: in the
        // second case it is 200 and B@230 becomes B@30.
        const std::int64_t start = frame();
        c.build(*this).onComplete(marker("seq"));
        // Frames are reported from the sequence's own start.
        step(200);
        Events shifted;
        for (const std::string& e : events) {
            auto at = e.find('@');
            shifted.push_back(e.substr(0, at + 1) + std::to_string(std::stoll(e.substr(at + 1)) - start));
        }
        EXPECT_EQ(shifted, c.expected) << c.name;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(Sequences, LeftoverTimeOfAFrameCarriesIntoTheNextStep) {
    // 0.3 s does not divide 0.5 s, so steps end inside frames. Elapsed time goes 0.3, 0.6, 0.9,
    // 1.2, and B, starting at 0.5 s, reads 0.1 / 0.5 = 0.2 and then 0.4 / 0.5 = 0.8.
    backend().setFrameTime(0.3);
    Value a, b;
    bool done = false;
    Tweens::sequence()
        .append(a.to(1, 0.5f).setEase(Ease::Linear))
        .append(b.to(1, 0.5f).setEase(Ease::Linear))
        .onComplete([&] { done = true; });
    step();
    EXPECT_NEAR(a.v, 0.6f, 1e-5);
    step();  // 0.6 s: A ends, and B has run the 0.1 s left over
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_NEAR(b.v, 0.2f, 1e-5);
    step();
    EXPECT_NEAR(b.v, 0.8f, 1e-5);
    EXPECT_FALSE(done);
    step();
    EXPECT_EQ(b.v, 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(Sequences, ALongFrameRunsEveryStepInOrder) {
    // One frame is twice as long as the whole timeline; callbacks still run between the tweens
    // around them, not after all of them.
    backend().setFrameTime(2.0);
    Value a, b;
    Tweens::sequence()
        .append(a.to(1, 0.5f).onComplete(marker("A")))
        .appendCallback(marker("X"))
        .append(b.to(1, 0.5f).onComplete(marker("B")))
        .appendCallback(marker("Y"))
        .onComplete(marker("seq"));
    step();
    EXPECT_EQ(events, (Events{"A@1", "X@1", "B@1", "Y@1", "seq@1"}));
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_EQ(b.v, 1.0f);
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
    Value a, b;
    int calls = 0;
    Tweens::sequence()
        .append(a.to(1, 0.5f).setEase(Ease::Linear))
        .appendCallback([&] { ++calls; })
        .append(b.to(1, 0.5f).setEase(Ease::Linear))
        .setLoops(2, LoopType::Yoyo);
    step(120);
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_EQ(b.v, 1.0f);
    step(30);  // 1.25 s: on the way back, B half undone
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_NEAR(b.v, 0.5f, 1e-3);
    step(60);  // 1.75 s: B undone, A half undone
    EXPECT_EQ(b.v, 0.0f);
    EXPECT_NEAR(a.v, 0.5f, 1e-3);
    step(30);
    EXPECT_EQ(a.v, 0.0f);
    EXPECT_EQ(calls, 2);  // once each way
}

TEST_F(Sequences, RestartLoopsRewindEveryStep) {
    Value a, b;
    int calls = 0, loops = 0;
    Tweens::sequence()
        .append(a.to(1, 0.5f).setEase(Ease::Linear))
        .appendCallback([&] { ++calls; })
        .append(b.to(1, 0.5f).setEase(Ease::Linear))
        .setLoops(3)
        .onStepComplete([&] { ++loops; });
    step(150);  // 1.25 s: second loop, A half way again, B back at its start
    EXPECT_NEAR(a.v, 0.5f, 1e-3);
    // B had reached 1 in the first loop; a restart has to write its start value back even though B
    // is not due again until 1.5 s.
    EXPECT_EQ(b.v, 0.0f);
    step(210);
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_EQ(b.v, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loops, 3);
}

TEST_F(Sequences, CompleteRunsTheRestAtOnce) {
    Value a, b;
    int calls = 0;
    Sequence seq = Tweens::sequence()
                       .append(a.to(1, 0.5f))
                       .appendCallback([&] { ++calls; })
                       .append(b.to(2, 0.5f))
                       .onComplete(marker("seq"));
    step(10);
    // Completes inside the call: the end values, the callback not yet reached and the final mark
    // all happen at frame 10, with no frame run in between.
    seq.complete();
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_EQ(b.v, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events, (Events{"seq@10"}));
    EXPECT_FALSE(seq.isActive());
    step(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, StepsEndWithTheirSequence) {
    std::vector<TweenOutcome> outcomes;
    auto record = [&](TweenOutcome o) { outcomes.push_back(o); };
    Tween a = mark("A", 0.5f).onKill(record);
    Tween b = mark("B", 0.5f).onKill(record);
    Sequence seq = Tweens::sequence().append(a).append(b).onKill(record);
    step(90);  // A has completed its part, B is running
    // A finished step stays active as long as its sequence does. Its kill callback waits too, and
    // then reports Killed although the step had run to its end.
    EXPECT_TRUE(a.isActive());
    a.kill();  // a step answers to its sequence: nothing happens
    EXPECT_TRUE(b.isActive());
    seq.kill();
    EXPECT_EQ(outcomes, (std::vector<TweenOutcome>(3, TweenOutcome::Killed)));
    EXPECT_EQ(events, (Events{"A@60"}));
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    step(60);
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(Sequences, AStepLosingItsTargetKillsTheWholeSequence) {
    Transform* t = GameObject::create("card")->transform();
    Value after;
    std::vector<TweenOutcome> outcomes;
    Tweens::sequence()
        .append(Tweens::doMoveX(t, 2, 0.5f))
        .append(after.to(1, 0.5f))
        .onComplete(marker("seq"))
        .onKill([&](TweenOutcome o) { outcomes.push_back(o); });
    step(30);
    // Destroyed at 0.25 s, half way through the move. The timeline does not skip on to the next
    // step: it ends as killed, without its completion.
    Object::destroy(t->gameObject());
    step(120);
    EXPECT_EQ(outcomes, std::vector<TweenOutcome>{TweenOutcome::Killed});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(after.sets, 0);
}

TEST_F(Sequences, StepsCannotBePlacedOnceItPlays) {
    Value a, late;
    Sequence seq = Tweens::sequence().append(a.to(1, 0.5f).setEase(Ease::Linear));
    // The first frame starts play, which closes the timeline to new steps.
    step();
    Tween stray = late.to(1, 0.25f);
    seq.append(stray);
    EXPECT_EQ(logged.size(), 1u);
    step(30);  // the refused tween runs on its own
    EXPECT_EQ(late.v, 1.0f);
    // 31 frames in all, so the refused append left the running step undisturbed.
    EXPECT_NEAR(a.v, 31 / 60.0f, 1e-3);
}

}  // namespace
