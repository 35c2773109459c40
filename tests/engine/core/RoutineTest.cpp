#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

struct Marks {
    std::vector<std::int64_t> frames;
    void mark() { frames.push_back(Time::frameCount()); }
};

class Routines : public engine::testing::EngineFixture {
protected:
    Host* host() {
        if (!host_) host_ = GameObject::create("host")->addComponent<Host>();
        return host_;
    }
    Host* host_ = nullptr;
};

Routine markEachFrame(std::shared_ptr<Marks> m, int n) {
    for (int i = 0; i < n; ++i) {
        m->mark();
        co_await nextFrame();
    }
    m->mark();
}

Routine markAfterSeconds(std::shared_ptr<Marks> m, double s) {
    m->mark();
    co_await seconds(s);
    m->mark();
}

Routine markAfterRealSeconds(std::shared_ptr<Marks> m, double s) {
    co_await realtimeSeconds(s);
    m->mark();
}

TEST_F(Routines, FirstStepRunsInsideStartThenOneStepPerFrame) {
    auto m = std::make_shared<Marks>();
    step();  // frame 1
    RoutineHandle h = host()->startRoutine(markEachFrame(m, 2));
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(h.isRunning());
    step(3);
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(h.isRunning());
}

TEST_F(Routines, ScaledSecondsFollowTheTimeScale) {
    // One second at 120 frames per second, under each scale: the frame at which the wait ends.
    struct Case {
        float scale;
        std::int64_t endFrame;  // started in frame 0
    };
    for (Case c : {Case{1.0f, 120}, Case{0.5f, 240}, Case{2.0f, 60}}) {
        auto m = std::make_shared<Marks>();
        Time::setTimeScale(c.scale);
        std::int64_t start = Time::frameCount();
        host()->startRoutine(markAfterSeconds(m, 1.0));
        step(static_cast<int>(c.endFrame) + 5);
        ASSERT_EQ(m->frames.size(), 2u) << c.scale;
        EXPECT_EQ(m->frames[1] - start, c.endFrame) << c.scale;
    }
}

TEST_F(Routines, ScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    auto scaled = std::make_shared<Marks>();
    auto real = std::make_shared<Marks>();
    Time::setTimeScale(0);
    host()->startRoutine(markAfterSeconds(scaled, 0.5));
    host()->startRoutine(markAfterRealSeconds(real, 0.5));
    step(600);
    EXPECT_EQ(scaled->frames.size(), 1u);
    ASSERT_EQ(real->frames.size(), 1u);
    EXPECT_EQ(real->frames[0], 60);
    Time::setTimeScale(1);
    step(60);
    EXPECT_EQ(scaled->frames.size(), 2u);
}

TEST_F(Routines, ZeroSecondsLastsUntilTheNextFrame) {
    auto m = std::make_shared<Marks>();
    step();
    host()->startRoutine(markAfterSeconds(m, 0));
    EXPECT_EQ(m->frames.size(), 1u);
    step();
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{1, 2}));
}

enum class FirstWait { Frame, ZeroSeconds, HeldCondition };

Routine markAroundAWait(std::shared_ptr<Marks> m, FirstWait wait) {
    m->mark();
    switch (wait) {
        case FirstWait::Frame: co_await nextFrame(); break;
        case FirstWait::ZeroSeconds: co_await seconds(0); break;
        case FirstWait::HeldCondition: co_await until([] { return true; }); break;
    }
    m->mark();
}

// Starts one routine from update or lateUpdate in a chosen frame.
class Starter : public Behaviour {
public:
    std::shared_ptr<Marks> marks = std::make_shared<Marks>();
    std::int64_t frame = 0;
    bool late = false;
    FirstWait wait = FirstWait::Frame;

    void update() override {
        if (!late && Time::frameCount() == frame) startRoutine(markAroundAWait(marks, wait));
    }
    void lateUpdate() override {
        if (late && Time::frameCount() == frame) startRoutine(markAroundAWait(marks, wait));
    }
};

// A routine started by a hook, before or after the frame's walk of routines, takes its second step in the
// next frame, whatever it waits on and however many routines wait ahead of it.
TEST_F(Routines, ARoutineStartedDuringAFrameStepsAgainInTheNext) {
    struct Case {
        bool late;
        FirstWait wait;
    };
    for (Case c : {Case{false, FirstWait::Frame}, Case{false, FirstWait::ZeroSeconds},
                   Case{false, FirstWait::HeldCondition}, Case{true, FirstWait::Frame},
                   Case{true, FirstWait::ZeroSeconds}, Case{true, FirstWait::HeldCondition}}) {
        auto ahead = std::make_shared<Marks>();
        host()->startRoutine(markEachFrame(ahead, 10));
        auto* starter = GameObject::create("starter")->addComponent<Starter>();
        starter->frame = Time::frameCount() + 2;
        starter->late = c.late;
        starter->wait = c.wait;
        step(4);
        const std::int64_t f = starter->frame;
        EXPECT_EQ(starter->marks->frames, (std::vector<std::int64_t>{f, f + 1}))
            << c.late << static_cast<int>(c.wait);
        EXPECT_EQ(ahead->frames.size(), 5u);
        host()->stopAllRoutines();
    }
}

TEST_F(Routines, DeactivationStopsRoutinesForGood) {
    auto m = std::make_shared<Marks>();
    RoutineHandle h = host()->startRoutine(markEachFrame(m, 100));
    step(2);
    host()->gameObject()->setActive(false);
    EXPECT_FALSE(h.isRunning());
    host()->gameObject()->setActive(true);
    step(5);
    EXPECT_EQ(m->frames.size(), 3u);
}

TEST_F(Routines, StopByHandleAndStopAllRunDestructorsOfLocals) {
    struct Guard {
        std::shared_ptr<int> dead;
        ~Guard() { ++*dead; }
    };
    auto dead = std::make_shared<int>(0);
    auto body = [](std::shared_ptr<int> d) -> Routine {
        Guard g{d};
        co_await until([] { return false; });
    };
    RoutineHandle a = host()->startRoutine(body(dead));
    host()->startRoutine(body(dead));
    host()->startRoutine(body(dead));
    host()->stopRoutine(a);
    EXPECT_EQ(*dead, 1);
    host()->stopAllRoutines();
    EXPECT_EQ(*dead, 3);
    EXPECT_EQ(engine().routines().count(), 0u);
}

// A routine's frame is freed while the scheduler walks its list: what the frame's locals do as they go must
// find the list whole, the freed routine gone from it.
TEST_F(Routines, LocalsEndingWithTheirRoutineMayStopAndStartOthers) {
    struct Stopper {
        Host* host;
        Host* other;
        std::shared_ptr<Marks> marks;
        ~Stopper() {
            host->stopAllRoutines();
            other->startRoutine(markEachFrame(marks, 1));
        }
    };
    Host* other = GameObject::create("other")->addComponent<Host>();
    auto marks = std::make_shared<Marks>();
    auto body = [](Host* h, Host* o, std::shared_ptr<Marks> m) -> Routine {
        Stopper s{h, o, m};
        co_await until([] { return false; });
    };
    RoutineHandle first = host()->startRoutine(body(host(), other, marks));
    for (int i = 0; i < 2; ++i) host()->startRoutine(body(host(), other, marks));
    host()->stopRoutine(first);
    EXPECT_EQ(marks->frames.size(), 3u);  // each started one, whose first step ran at once
    EXPECT_EQ(engine().routines().count(), 3u);
    step();
    EXPECT_EQ(marks->frames.size(), 6u);
    EXPECT_EQ(engine().routines().count(), 0u);
}

Routine markAfterTwoFrames(std::shared_ptr<Marks> marks) {
    co_await nextFrame();
    co_await nextFrame();
    marks->mark();
}

Routine waitForFlagThenChild(std::shared_ptr<bool> f, std::shared_ptr<Marks> marks) {
    bool* flag = f.get();
    co_await until([flag] { return *flag; });
    marks->mark();
    co_await markAfterTwoFrames(marks);
    marks->mark();
    auto raised = [f] { return *f; };  // owns a shared_ptr: built outside the co_await
    co_await whileTrue(raised);
    marks->mark();
}

TEST_F(Routines, UntilWhileAndNestedRoutines) {
    auto flag = std::make_shared<bool>(false);
    auto m = std::make_shared<Marks>();
    host()->startRoutine(waitForFlagThenChild(flag, m));
    step(3);
    EXPECT_TRUE(m->frames.empty());
    *flag = true;
    step();  // frame 4: until holds
    step(2); // frame 6: the child ends, the parent resumes in the same pass or the next
    step();
    ASSERT_GE(m->frames.size(), 3u);
    EXPECT_EQ(m->frames[0], 4);
    EXPECT_EQ(m->frames[1], 6);
    EXPECT_LE(m->frames[2], 7);
    *flag = false;
    step();
    EXPECT_EQ(m->frames.size(), 4u);
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrame) {
    auto m = std::make_shared<Marks>();
    auto body = [](std::shared_ptr<Marks> marks) -> Routine {
        co_await endOfFrame();
        marks->mark();
    };
    step();
    host()->startRoutine(body(m));
    EXPECT_TRUE(m->frames.empty());
    step();
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{2}));
}

Routine markAtEndsOfFrames(std::shared_ptr<Marks> m, int n) {
    for (int i = 0; i < n; ++i) {
        co_await endOfFrame();
        m->mark();
    }
}

Routine markAtEndThenStartAnother(Host* host, std::shared_ptr<Marks> m) {
    co_await endOfFrame();
    m->mark();
    host->startRoutine(markAtEndsOfFrames(m, 1));
}

TEST_F(Routines, EndOfFrameWaitsComeOncePerFrameAndAfterFramesWithoutAny) {
    auto m = std::make_shared<Marks>();
    step();
    host()->startRoutine(markAtEndsOfFrames(m, 3));
    step(3);
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{2, 3, 4}));

    // One that starts during the end-of-frame walk waits for the next frame's end.
    m->frames.clear();
    host()->startRoutine(markAtEndThenStartAnother(host(), m));
    step(2);
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{5, 6}));

    // Frames with no end-of-frame wait at all, then one more.
    step(3);
    host()->startRoutine(markAtEndsOfFrames(m, 1));
    step();
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{5, 6, 10}));
}

TEST_F(Routines, AnEscapingExceptionEndsOnlyThatRoutine) {
    std::vector<std::string> errors;
    Debug::setSink([&](LogType t, std::string_view msg) {
        if (t == LogType::Exception) errors.emplace_back(msg);
    });
    auto bad = []() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("broken routine");
    };
    auto m = std::make_shared<Marks>();
    host()->startRoutine(bad());
    host()->startRoutine(markEachFrame(m, 3));
    step(4);
    Debug::setSink(nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"broken routine"}));
    EXPECT_EQ(m->frames.size(), 4u);
}

TEST_F(Routines, ARoutineThatDeactivatesItsHostStopsSafely) {
    auto body = [](Host* h, std::shared_ptr<Marks> marks) -> Routine {
        co_await nextFrame();
        h->gameObject()->setActive(false);
        marks->mark();  // the current step still finishes
        co_await nextFrame();
        marks->mark();
    };
    auto m = std::make_shared<Marks>();
    host()->startRoutine(body(host(), m));
    step(5);
    EXPECT_EQ(m->frames.size(), 1u);
    EXPECT_EQ(engine().routines().count(), 0u);
}

// A wait built once and awaited on every pass (as a member) keeps its one condition: awaiting it copies
// nothing the condition holds, and the condition still decides each frame.
TEST_F(Routines, AWaitAwaitedAgainSharesItsConditionAndStillFollowsIt) {
    struct Condition {
        std::shared_ptr<int> copies;
        const bool* open;
        Condition(std::shared_ptr<int> c, const bool* o) : copies(std::move(c)), open(o) {}
        Condition(const Condition& o) : copies(o.copies), open(o.open) { ++*copies; }
        bool operator()() const { return *open; }
    };
    struct Waiter {
        WaitAwaiter wait;
    };
    auto copies = std::make_shared<int>(0);
    bool open = false;
    Condition condition(copies, &open);
    auto waiter = std::make_shared<Waiter>(Waiter{until(condition)});
    const int copiesBuilding = *copies;
    auto body = [](std::shared_ptr<Waiter> w, std::shared_ptr<Marks> marks) -> Routine {
        for (int i = 0; i < 6; ++i) {
            co_await w->wait;
            marks->mark();
        }
    };
    auto m = std::make_shared<Marks>();
    host()->startRoutine(body(waiter, m));  // frame 0
    step(2);
    EXPECT_TRUE(m->frames.empty());
    open = true;
    step(3);  // frames 3 to 5: one pass a frame while it holds
    open = false;
    step(2);
    open = true;
    step(3);  // frames 8 to 10
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{3, 4, 5, 8, 9, 10}));
    EXPECT_EQ(*copies, copiesBuilding);
}

// A wait with no condition fails as the call of an empty function does: that routine ends, others go on.
TEST_F(Routines, AWaitWithoutAConditionEndsItsRoutine) {
    Debug::setSink([](LogType, std::string_view) {});
    const WaitAwaiter empty{Wait{WaitKind::Until, 0, nullptr}};
    auto body = [](const WaitAwaiter* w, std::shared_ptr<Marks> marks) -> Routine {
        co_await *w;
        marks->mark();
    };
    auto m = std::make_shared<Marks>();
    RoutineHandle h = host()->startRoutine(body(&empty, m));
    host()->startRoutine(markEachFrame(m, 2));
    step(3);
    Debug::setSink(nullptr);
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(m->frames, (std::vector<std::int64_t>{0, 1, 2}));
}

// Many routines at once, some starting more while the frame's pass runs, and their records used again
// by later starts: each runs its own course, and a handle to one that ended never reads running again.
struct Count {
    int ended = 0;
};

Routine leaf(int frames, std::shared_ptr<Count> c) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    ++c->ended;
}

Routine spawner(Host* h, int n, std::shared_ptr<Count> c) {
    co_await nextFrame();
    for (int i = 0; i < n; ++i) h->startRoutine(leaf(1 + i % 3, c));
    ++c->ended;
}

TEST_F(Routines, RecordsOfEndedRoutinesServeLaterOnesAndStartsDuringAPassRunToo) {
    auto count = std::make_shared<Count>();
    std::vector<RoutineHandle> first;
    for (int i = 0; i < 300; ++i) first.push_back(host()->startRoutine(leaf(1 + i % 4, count)));
    host()->startRoutine(spawner(host(), 700, count));
    step();
    EXPECT_EQ(count->ended, 75 + 1);  // those of one frame, and the spawner
    step(4);
    EXPECT_EQ(count->ended, 300 + 1 + 700);
    EXPECT_EQ(engine().routines().count(), 0u);
    for (RoutineHandle h : first) EXPECT_FALSE(h.isRunning());

    std::vector<RoutineHandle> second;
    for (int i = 0; i < 500; ++i) second.push_back(host()->startRoutine(leaf(2, count)));
    for (RoutineHandle h : first) EXPECT_FALSE(h.isRunning());
    for (RoutineHandle h : second) EXPECT_TRUE(h.isRunning());
    // Nor does it stop the routine that has its record now.
    for (RoutineHandle h : first) host()->stopRoutine(h);
    EXPECT_EQ(engine().routines().count(), 500u);
    step(2);
    EXPECT_EQ(count->ended, 300 + 1 + 700 + 500);
    for (RoutineHandle h : second) EXPECT_FALSE(h.isRunning());
}

}  // namespace
