/*
 * Exercises how tweens are stopped, finished, paused, linked to objects and awaited, and how
 * delayed calls and the tween pool behave. Tests make tweens, advance the engine with step at 120
 * frames per second, act on the handles between frames or from callbacks, then compare values and
 * recorded outcomes. The watch helper feeds one shared Ending from both a tween's callbacks and a
 * routine awaiting it, so the two views of an end can be checked against each other. Several tests
 * expect absolute frame numbers, so they depend on the frame count being zero when a test begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::Value;

namespace {

// Adds nothing to Behaviour; it exists because a routine has to be started on some component.
class Host : public Behaviour {};

// What a tween's callbacks and an awaiting routine learnt of its end.
struct Ending {
    // A count and not a flag, so that a second completion would show.
    int completes = 0;
    // Keeps each outcome in order, which lets a test tell a missing, a wrong and a repeated one
    // apart.
    std::vector<TweenOutcome> kills;
    // Stays empty until the routine resumes, so a routine that hangs is not mistaken for one that
    // got Killed.
    std::optional<TweenOutcome> awaited;
    std::int64_t resumedAt = 0;
};

// Takes both arguments by value, so they are copied into the coroutine's own frame. The Ending
// therefore lives on while the routine is suspended, whoever else has let go of it.
Routine awaitTween(Tween tween, std::shared_ptr<Ending> ending) {
    TweenOutcome how = co_await tween.awaitCompletion();
    ending->awaited = how;
    ending->resumedAt = Time::frameCount();
}

class TweenControl : public tweentest::TweenFixture {
protected:
    // Creates the host at the first call and returns the same one afterwards. It has no parent
    // given, so destroying the objects of a test case does not take the awaiting routines with it.
    Host* host() {
        if (!host_) host_ = GameObject::create("host")->addComponent<Host>();
        return host_;
    }
    // Watches a tween's end through its callbacks and through a routine awaiting it.
    std::shared_ptr<Ending> watch(Tween tween) {
        // Shared between the two callbacks, the routine and the test, since it is not fixed which
        // of them holds on to it longest.
        auto ending = std::make_shared<Ending>();
        tween.onComplete([ending] { ending->completes++; }).onKill([ending](TweenOutcome o) {
            ending->kills.push_back(o);
        });
        host()->startRoutine(awaitTween(tween, ending));
        return ending;
    }
    Host* host_ = nullptr;
};

// Each case acts after frame 30 of a 120-frame tween, then 150 more frames pass. That runs to
// frame 180, well past the natural end, so a second outcome arriving late would be caught as well.
TEST_F(TweenControl, EveryWayOfEndingGivesExactlyOneOutcome) {
    struct Case {
        const char* name;
        std::function<void(Tween, Transform*)> endIt;  // called after 30 frames of a 1 s tween
        TweenOutcome outcome;
    };
    // The cases that go through a Tweens function also expect it to return 1, the number of tweens
    // it ended.
    const Case cases[] = {
        {"runs to its end", [](Tween, Transform*) {}, TweenOutcome::Completed},
        {"kill", [](Tween t, Transform*) { t.kill(); }, TweenOutcome::Killed},
        {"kill with complete", [](Tween t, Transform*) { t.kill(true); }, TweenOutcome::Completed},
        {"complete", [](Tween t, Transform*) { t.complete(); }, TweenOutcome::Completed},
        {"kill by target", [](Tween, Transform* x) { EXPECT_EQ(Tweens::kill(x), 1); }, TweenOutcome::Killed},
        {"kill by int id", [](Tween, Transform*) { EXPECT_EQ(Tweens::kill(7), 1); }, TweenOutcome::Killed},
        {"kill by object id", [](Tween, Transform* x) { EXPECT_EQ(Tweens::kill(x->gameObject()), 1); },
         TweenOutcome::Killed},
        {"complete by target", [](Tween, Transform* x) { EXPECT_EQ(Tweens::complete(x), 1); },
         TweenOutcome::Completed},
        {"kill all", [](Tween, Transform*) { EXPECT_EQ(Tweens::killAll(), 1); }, TweenOutcome::Killed},
        {"target destroyed", [](Tween, Transform* x) { Object::destroy(x->gameObject()); }, TweenOutcome::Killed},
        {"linked object destroyed", [](Tween, Transform* x) { Object::destroy(x->parent()->gameObject()); },
         TweenOutcome::Killed},
        {"linked object deactivated", [](Tween, Transform* x) { x->parent()->gameObject()->setActive(false); },
         TweenOutcome::Killed},
    };
    for (const Case& c : cases) {
        GameObject* owner = GameObject::create("owner");
        // Some cases destroy the owner. A raw pointer cannot tell that, while this reference gives
        // null once the object is gone.
        Ref<GameObject> ownerRef(owner);
        Transform* t = GameObject::create("moved", owner->transform())->transform();
        // Gives the tween an int id, an object id and a link together, so that each case can reach
        // it by its own route. The second setId does not replace the first: both id cases expect
        // to find the tween.
        Tween tween = Tweens::doLocalMove(t, {10, 0, 0}, 1)
                          .setId(7)
                          .setId(t->gameObject())
                          .setLink(owner, LinkBehaviour::KillOnDisable);
        auto ending = watch(tween);
        step(30);
        c.endIt(tween, t);
        step(150);
        // Comparing with a whole one-element list checks both the kind of outcome and that it came
        // exactly once, also when the tween completed.
        EXPECT_EQ(ending->kills, std::vector<TweenOutcome>{c.outcome}) << c.name;
        EXPECT_EQ(ending->completes, c.outcome == TweenOutcome::Completed ? 1 : 0) << c.name;
        EXPECT_EQ(ending->awaited, c.outcome) << c.name;
        EXPECT_FALSE(tween.isActive()) << c.name;
        // Only completion promises the end value. The condition also keeps the test from reading
        // the transform in the cases that destroyed it.
        if (c.outcome == TweenOutcome::Completed) {
            EXPECT_EQ(t->localPosition().x, 10.0f) << c.name;
        }
        if (GameObject* left = ownerRef.get()) Object::destroy(left);
        // Destruction is carried out later than the call, so one frame passes before the next case
        // builds its objects.
        step();
    }
}

// The link is set without a behaviour argument here, and by default deactivating the owner leaves
// the tween running. It lasts 60 frames, 10 before the deactivation and 50 after, so the value
// must arrive in the very last one.
TEST_F(TweenControl, KillOnDestroyOutlivesDeactivation) {
    GameObject* owner = GameObject::create("owner");
    Value x;
    Tween tween = x.to(1, 0.5f).setLink(owner);
    step(10);
    owner->setActive(false);
    step(50);
    EXPECT_EQ(x.v, 1.0f);
    EXPECT_FALSE(tween.isActive());
}

// The first tween lasts 60 frames and ends in frame 60, so its routine resumes in frame 61. The
// second is killed by hand after frame 20 is over, and its routine resumes in frame 21.
TEST_F(TweenControl, ARoutineResumesTheFrameAfterTheEnd) {
    Value x;
    Tween done = x.to(1, 0.5f);
    auto completed = watch(done);
    Tween killed = x.to(1, 5);
    auto killedEnding = watch(killed);
    step(20);
    killed.kill();  // between frames 20 and 21
    step(50);
    EXPECT_EQ(completed->resumedAt, 61);
    EXPECT_EQ(killedEnding->resumedAt, 21);
    EXPECT_EQ(killedEnding->awaited, TweenOutcome::Killed);
}

TEST_F(TweenControl, AwaitingAHandleThatNamesNoTweenResumesWithKilled) {
    auto ending = std::make_shared<Ending>();
    // A default-made handle has no tween that could ever end, so the await must give an answer
    // itself or the routine would wait forever.
    host()->startRoutine(awaitTween(Tween{}, ending));
    step();
    EXPECT_EQ(ending->awaited, TweenOutcome::Killed);
}

TEST_F(TweenControl, CallbacksMayKillCompleteAndMakeTweens) {
    Value a, b, c, d;
    int aUpdates = 0;
    std::vector<TweenOutcome> outcomes;
    auto record = [&](TweenOutcome o) { outcomes.push_back(o); };
    Tween tb = b.to(1, 1).onKill(record);
    // Declared before it is assigned because the callback captures the handle by reference. The
    // callback first runs in a later step, when the handle is already set.
    Tween ta;
    ta = a.to(1, 1)
             .onUpdate([&] {
                 if (++aUpdates == 10) {
                     ta.kill();  // itself
                     tb.kill();  // another one
                 }
             })
             .onKill(record);
    Tween tc;
    // Completes itself in its first update, which makes the tween on d from inside onComplete
    // while the step is still going on.
    tc = c.to(1, 1).onUpdate([&] { tc.complete(); }).onComplete([&] { d.to(5, 0.25f); }).onKill(record);
    step(10);
    EXPECT_EQ(aUpdates, 10);
    // The completion comes first because it happens in frame 1, while both kills happen in frame
    // 10. The two Killed entries stand for a and b.
    EXPECT_EQ(outcomes, (std::vector<TweenOutcome>{TweenOutcome::Completed, TweenOutcome::Killed,
                                                   TweenOutcome::Killed}));
    EXPECT_EQ(c.v, 1.0f);
    // The tween on d needs 30 frames from frame 1 on, so it is done long before frame 50. The same
    // frames show that the killed tween gets no further update.
    step(40);
    EXPECT_EQ(aUpdates, 10);
    EXPECT_EQ(d.v, 5.0f);  // made inside a callback, ran in the frames after
    EXPECT_EQ(outcomes.size(), 3u);
}

// The tween has already reached its end when its callback kills it, so the outcome stays Completed
// and onKill is called once, not twice.
TEST_F(TweenControl, KillInsideOnCompleteDoesNotUndoTheCompletion) {
    Value x;
    std::vector<TweenOutcome> outcomes;
    Tween t;
    t = x.to(1, 0.1f).onComplete([&] { t.kill(); }).onKill([&](TweenOutcome o) { outcomes.push_back(o); });
    step(20);
    EXPECT_EQ(outcomes, std::vector<TweenOutcome>{TweenOutcome::Completed});
}

TEST_F(TweenControl, ATargetDestroyedByAnotherTweensCallbackIsToleratedAndKilled) {
    // Two fades on one object: the shorter destroys it while the longer one runs.
    GameObject* canvas = GameObject::create("canvas");
    Transform* t = canvas->transform();
    Tweens::doScale(t, 0, 0.3f).onComplete([canvas] { Object::destroy(canvas); });
    // Would end in frame 60, but the shorter tween destroys the shared target in frame 36. The 120
    // frames that follow go past both ends.
    auto longer = watch(Tweens::doScale(t, 2, 0.5f));
    step(120);
    EXPECT_EQ(longer->kills, std::vector<TweenOutcome>{TweenOutcome::Killed});
    EXPECT_EQ(longer->completes, 0);
}

TEST_F(TweenControl, ZeroDurationRunsExactlyOnceInTheNextFrame) {
    Value x;
    int completes = 0;
    x.to(3, 0).onComplete([&] { completes++; });
    // Making the tween sets nothing inside the call, even with no time to run.
    EXPECT_EQ(x.sets, 0);
    step();
    EXPECT_EQ(x.sets, 1);
    EXPECT_EQ(x.v, 3.0f);
    EXPECT_EQ(completes, 1);
    // More frames must neither set the value nor report completion again.
    step(5);
    EXPECT_EQ(x.sets, 1);
    EXPECT_EQ(completes, 1);
}

class CallsFromUpdate : public Behaviour {
public:
    std::function<void()> once;
    void update() override {
        // Empties the member before calling what it held, so the function runs in one update only
        // and could store a new one in once without having it wiped.
        if (once) std::exchange(once, {})();
    }
};

TEST_F(TweenControl, DelayedCallsNeverCallBackInsideTheCall) {
    std::vector<std::int64_t> calls;
    auto mark = [&] { calls.push_back(frame()); };
    Tweens::delayedCall(0, mark);
    EXPECT_TRUE(calls.empty());
    step();
    // A delay of zero means the next frame, not the call itself.
    EXPECT_EQ(calls, std::vector<std::int64_t>{1});

    // Made during a frame's update, before the tween step: still the next frame.
    auto* b = GameObject::create("caller")->addComponent<CallsFromUpdate>();
    b->once = [&] { Tweens::delayedCall(0, mark); };
    // The first of these steps is frame 2, where update makes the call. It fires in frame 3
    // although frame 2 still had its tween step ahead.
    step(3);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{1, 3}));
}

// With the time scale at 0 only the calls made with true as last argument advance. Of those, two
// are due in frame 30 but are ended after frame 10, one by its handle and one through its linked
// owner. That leaves the one due in frame 60.
TEST_F(TweenControl, DelayedCallsKeepTimeAndCanBeKilledOrLinked) {
    std::vector<std::string> calls;
    GameObject* owner = GameObject::create("owner");
    Time::setTimeScale(0);
    Tweens::delayedCall(0.5f, [&] { calls.push_back("real@" + std::to_string(frame())); }, true);
    Tweens::delayedCall(0.5f, [&] { calls.push_back("scaled"); });
    Tween killed = Tweens::delayedCall(0.25f, [&] { calls.push_back("killed"); }, true);
    Tweens::delayedCall(0.25f, [&] { calls.push_back("linked"); }, true).setLink(owner);
    step(10);
    killed.kill();
    Object::destroy(owner);
    step(100);
    EXPECT_EQ(calls, std::vector<std::string>{"real@60"});
}

TEST_F(TweenControl, DelayedCallsFireAfterTheAnimationEventsOfTheirFrame) {
    // Makes a figure that plays its attack once and hands the animation's hit event on to the
    // given function.
    auto attack = [](std::function<void()> onHit) {
        auto* figure = GameObject::create("figure")->addComponent<SkeletonAnimation>();
        figure->skeletonDataAsset = "demo_hero";
        figure->state().setAnimation(0, "attack", false)->event = [onHit](TrackEntry*, const EventData& e) {
            if (e.name == "hit") onHit();
        };
        return figure;
    };
    // The frame of the hit, counted from the start.
    const std::int64_t start = frame();
    // Stays -1 if the event does not come, and the assertion below then stops the test before a
    // delay is worked out from it.
    std::int64_t hit = -1;
    SkeletonAnimation* alone = attack([&] { hit = frame() - start; });
    step(100);
    ASSERT_GT(hit, 1);
    Object::destroy(alone->gameObject());

    // A call due half a frame before the hit is due in the hit's frame too.
    std::vector<std::string> calls;
    auto at = [&](const char* what) { calls.push_back(std::string(what) + "@" + std::to_string(frame() - start)); };
    const std::int64_t again = frame();
    attack([&] {
        at("hit");
        Tweens::delayedCall(0, [&] { at("made by the hit"); });
    });
    // If the hit came in frame 30, the delay is 29.5 / 120 s: not yet due after 29 frames, due
    // after 30. Half a frame of margin keeps rounding from moving it to a neighbouring frame.
    Tweens::delayedCall((static_cast<float>(hit) - 0.5f) / 120, [&] { at("call"); });
    step(100);
    // The second attack starts 100 frames after the first, so a hit in frame 30 is expected as
    // hit@130 and call@130. The call made by the hit follows at 131, since a zero delay waits for
    // the next frame.
    const std::string h = std::to_string(again - start + hit);
    const std::string next = std::to_string(again - start + hit + 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit@" + h, "call@" + h, "made by the hit@" + next}));
}

// The three tweens step in the order they are made: the first destroys the object in frame 10, the
// second would scale it, the third reads the scale.
TEST_F(TweenControl, AnObjectDestroyedDuringTheStepIsNotTouchedByLaterTweens) {
    Transform* t = box();
    Value first;
    first.to(1, 1).onUpdate([t] {
        if (Time::frameCount() == 10) Object::destroy(t->gameObject());
    });
    std::vector<TweenOutcome> outcomes;
    Tweens::doScale(t, 3, 1).onKill([&](TweenOutcome o) { outcomes.push_back(o); });
    std::vector<float> scales;
    Value last;  // runs after both in the same step, while the object is marked but not yet freed
    last.to(1, 1).onUpdate([&, t] {
        // Reads in frames 9 and 10 only, because after frame 10 the object is freed and the
        // pointer must not be used.
        if (Time::frameCount() == 9 || Time::frameCount() == 10) scales.push_back(t->localScale().x);
    });
    step(12);
    ASSERT_EQ(scales.size(), 2u);
    // Shows that the scaling had really begun, without which the equality below would prove
    // nothing.
    EXPECT_GT(scales[0], 1.0f);
    EXPECT_EQ(scales[1], scales[0]);
    EXPECT_EQ(outcomes, std::vector<TweenOutcome>{TweenOutcome::Killed});
}

TEST_F(TweenControl, PauseRewindAndRestart) {
    Value x;
    Tween t = x.to(1, 1).setEase(Ease::Linear);
    step(30);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    step(30);
    EXPECT_NEAR(x.v, 0.25f, 1e-4);
    EXPECT_NEAR(t.elapsedPercentage(), 0.25f, 1e-4);
    t.play();
    step(30);
    EXPECT_NEAR(x.v, 0.5f, 1e-4);
    // Writes the start value at once and leaves the tween paused, so the 30 frames that follow
    // change nothing until restart sets it going again.
    t.rewind();
    EXPECT_EQ(x.v, 0.0f);
    EXPECT_FALSE(t.isPlaying());
    step(30);
    EXPECT_EQ(x.v, 0.0f);
    t.restart();
    step(120);
    EXPECT_EQ(x.v, 1.0f);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenControl, APauseStopsATweenInTheStepItIsMadeInAndAPausedTweenStillDiesWithItsTarget) {
    Transform* t = box("moved");
    Tween moving;
    bool pauseNow = false;
    float heldAt = -1;
    Value earlier;  // steps before the move in every frame
    earlier.to(1, 5).onUpdate([&] {
        if (!pauseNow) return;
        pauseNow = false;
        // The move covers 12 units in 120 frames, 0.1 a frame. Had the pause taken effect one step
        // late, the position would end 0.1 beyond this.
        heldAt = t->position().x;
        moving.pause();
    });
    moving = Tweens::doMove(t, {12, 0, 0}, 1).setEase(Ease::Linear);
    auto ending = watch(moving);
    step(30);
    pauseNow = true;
    step(10);
    EXPECT_EQ(t->position().x, heldAt);
    moving.play();
    step();
    EXPECT_GT(t->position().x, heldAt);
    moving.pause();
    // Destroys the target while its tween is paused; a paused tween must still notice this in the
    // next step.
    Object::destroy(t->gameObject());
    step();
    EXPECT_EQ(ending->kills, std::vector<TweenOutcome>{TweenOutcome::Killed});
    EXPECT_FALSE(moving.isActive());
}

TEST_F(TweenControl, IsTweeningAndCounts) {
    Transform* a = box("a");
    Transform* b = box("b");
    Tweens::doMove(a, {1, 0, 0}, 0.5f);
    Tweens::doScale(a, 2, 1);
    Tweens::sequence().append(Tweens::doMove(b, {1, 0, 0}, 0.5f));
    EXPECT_TRUE(Tweens::isTweening(a));
    EXPECT_FALSE(Tweens::isTweening(b));  // its tween belongs to a sequence
    // Counts the two tweens on a, the sequence, and the tween inside it.
    EXPECT_EQ(Tweens::activeCount(), 4);
    // The moves and the sequence last 60 frames, so only the 120-frame scale is left.
    step(60);
    EXPECT_EQ(Tweens::activeCount(), 1);
    EXPECT_EQ(Tweens::kill(a), 1);
    EXPECT_FALSE(Tweens::isTweening(a));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

// Six tweens in a pool for 4 raise it to 8, and two sequences in a pool for 1 raise it to 2. Each
// pool warns once, when the first item too many is made. The count of 8 below is six tweens and
// two sequences.
TEST_F(TweenControl, BeyondCapacityThePoolGrowsWithAWarning) {
    Tweens::init(4, 1);
    std::vector<Value> values(6);
    for (auto& v : values) v.to(1, 0.1f);
    Tweens::sequence();
    Tweens::sequence();
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Tweens: more than 4 tweens at once; capacity raised to 8 (Tweens::init sets it)",
                          "Tweens: more than 1 sequences at once; capacity raised to 2 (Tweens::init sets it)"}));
    EXPECT_EQ(Tweens::tweenCapacity(), 8);
    EXPECT_EQ(Tweens::activeCount(), 8);
    step(20);
    for (auto& v : values) EXPECT_EQ(v.v, 1.0f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenControl, PooledSlotsAreReusedWithoutRevivingOldHandles) {
    Tweens::init(2, 0);
    Value x;
    Tween old = x.to(1, 0.1f);
    step(20);
    EXPECT_FALSE(old.isActive());
    Tween fresh = x.to(2, 0.1f);  // may take the old slot
    EXPECT_TRUE(fresh.isActive());
    // The old handle must be recognised as stale even if the new tween sits in the same slot, or
    // this would kill the wrong one.
    old.kill();
    EXPECT_TRUE(fresh.isActive());
    // One tween at a time stays within the capacity of 2, and killing through a stale handle is
    // silent.
    EXPECT_TRUE(logged.empty());
}

// The callback throws in each update, yet the exception neither leaves the step nor stops the
// tween, which still completes with its end value.
TEST_F(TweenControl, AnExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    Value x;
    bool completed = false;
    x.to(1, 0.1f).onUpdate([] { throw std::runtime_error("boom"); }).onComplete([&] { completed = true; });
    step(20);
    EXPECT_TRUE(completed);
    EXPECT_EQ(x.v, 1.0f);
    EXPECT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), "boom");
}

}  // namespace
