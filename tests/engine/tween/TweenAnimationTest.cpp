/*
 * Tests the component that describes a tween in plain fields and plays it on its object. play()
 * or, if asked for, activation turns the description into a running tween; later calls pause,
 * rewind, restart or kill that run, and completion callbacks belong to a run that reaches its end.
 * The usual subject moves linearly to x = 120 in 120 frames, so its x equals the number of frames
 * played. Completions and logged messages add up in the fixture until a test resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TweenAnimations : public tweentest::TweenFixture {
protected:
    // A prepared linear one-second move of "card" to x = 120: after frame n of playing it stands near n.
    TweenAnimation* prepared(TweenAnimationKind kind = TweenAnimationKind::LocalMove, Vector3 end = {120, 0, 0}) {
        // Each call makes a new object and points the fixture at it, so x() follows the newest
        // one.
        GameObject* go = GameObject::createUi("card");
        animation = go->addComponent<TweenAnimation>();
        animation->kind = kind;
        animation->endValue = end;
        animation->ease = Ease::Linear;
        animation->onComplete.push_back([this] { ++completions; });
        return animation;
    }
    float x() const { return animation->gameObject()->transform()->localPosition().x; }

    TweenAnimation* animation = nullptr;
    int completions = 0;
};

TEST_F(TweenAnimations, EachKindPlaysOnlyWhenAskedAndLandsOnItsEndAtTheLastFrame) {
    struct Case {
        const char* name;
        TweenAnimationKind kind;
        Vector3 end;
        std::function<void(GameObject*)> setUp;
        std::function<float(GameObject*)> read;  // the driven value, one axis
        // For a fade the target alpha is the x of the end vector.
        float reached;
    };
    auto tf = [](GameObject* go) { return go->transform(); };
    const Case cases[] = {
        {"move", TweenAnimationKind::Move, {0, 50, 0}, {}, [&](GameObject* go) { return tf(go)->position().y; }, 50},
        {"local move", TweenAnimationKind::LocalMove, {50, 0, 0}, {},
         [&](GameObject* go) { return tf(go)->localPosition().x; }, 50},
        {"anchored position", TweenAnimationKind::AnchorPos, {0, 50, 0}, {},
         [](GameObject* go) { return go->rectTransform()->anchoredPosition().y; }, 50},
        {"rotate", TweenAnimationKind::Rotate, {0, 0, 50}, {}, [&](GameObject* go) { return tf(go)->eulerAngles().z; }, 50},
        {"local rotate", TweenAnimationKind::LocalRotate, {0, 0, 50}, {},
         [&](GameObject* go) { return tf(go)->localEulerAngles().z; }, 50},
        {"scale", TweenAnimationKind::Scale, {50, 50, 1}, {}, [&](GameObject* go) { return tf(go)->localScale().x; }, 50},
        {"canvas group fade", TweenAnimationKind::Fade, {0.5f, 0, 0},
         [](GameObject* go) { go->addComponent<CanvasGroup>()->setAlpha(0); },
         [](GameObject* go) { return go->getComponent<CanvasGroup>()->alpha(); }, 0.5f},
        {"image fade", TweenAnimationKind::Fade, {0.5f, 0, 0},
         [](GameObject* go) { go->addComponent<Image>()->setAlpha(0); },
         [](GameObject* go) { return go->getComponent<Image>()->color().a; }, 0.5f},
    };
    for (const Case& c : cases) {
        TweenAnimation* a = prepared(c.kind, c.end);
        GameObject* go = a->gameObject();
        if (c.setUp) c.setUp(go);
        const float start = c.read(go);
        step(30);
        EXPECT_FLOAT_EQ(c.read(go), start) << c.name << ": moved before play";
        EXPECT_FALSE(a->isPlaying()) << c.name;

        a->play();
        EXPECT_TRUE(a->isPlaying()) << c.name;
        // One frame short of the end. The smallest movement left is an alpha of 0.5 / 120, about
        // 0.004, still above the 0.001 used to tell it from arrival.
        step(119);
        EXPECT_GT(std::abs(c.read(go) - c.reached), 1e-3f) << c.name << ": early";
        EXPECT_EQ(completions, 0) << c.name;
        step(1);
        EXPECT_NEAR(c.read(go), c.reached, 1e-3f) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        step(60);
        EXPECT_EQ(completions, 1) << c.name << ": completed twice";
        EXPECT_FALSE(a->isPlaying()) << c.name;
        Object::destroy(go);
        step();
        completions = 0;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(TweenAnimations, DelayAndRelativeEndFollowTheDescription) {
    prepared(TweenAnimationKind::LocalMove, {10, 0, 0});
    animation->gameObject()->transform()->setLocalPosition({5, 0, 0});
    animation->delay = 0.5f;
    animation->isRelative = true;
    animation->play();
    // 60 frames of delay, then 120 of movement: 5 + 10 = 15 is reached at frame 180 and not
    // before.
    step(60);
    EXPECT_FLOAT_EQ(x(), 5);
    step(119);
    EXPECT_EQ(completions, 0);
    step(1);
    EXPECT_FLOAT_EQ(x(), 15);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimations, PlayingAgainStartsFromTheStartStateWithoutDrift) {
    prepared(TweenAnimationKind::LocalMove, {120, 0, 0});
    // With a relative end, a second run that took its start from where the first one stopped would
    // finish at 240. The start state is kept, and play() itself restores it before any frame.
    animation->isRelative = true;
    animation->play();
    step(120);
    EXPECT_FLOAT_EQ(x(), 120);

    animation->play();
    EXPECT_FLOAT_EQ(x(), 0) << "back at the start at once";
    step(60);
    EXPECT_NEAR(x(), 60, 1e-3f);
    // If this started over, x would be 60 after the next 60 frames.
    animation->play();  // already playing: goes on
    step(60);
    EXPECT_FLOAT_EQ(x(), 120);
    EXPECT_EQ(completions, 2);

    // A completion callback may play it again: a fresh run, not the ending one.
    animation->onComplete.push_back([this] {
        // Runs after the fixture's counter, which was added first. The third run ends with the
        // count at 3 and plays again, the fourth with 4 and does not. The run must already be over
        // when callbacks are called, since play() on a running animation just lets it go on.
        if (completions < 4) animation->play();
    });
    animation->play();
    step(360);
    EXPECT_EQ(completions, 4);  // one replay from inside the callback, then no more
    EXPECT_FLOAT_EQ(x(), 120);
}

TEST_F(TweenAnimations, ControlsEndARunWithoutItsCompletion) {
    struct Case {
        const char* name;
        std::function<void(TweenAnimation*)> control;  // after 30 of 120 frames
        float xAfter;                                  // right after the call and 200 frames later
        bool playing;
    };
    // x is 30 after 30 frames, so a control that holds its place expects 30 and rewind expects 0.
    // A pause also reads as not playing.
    const Case cases[] = {
        {"kill", [](TweenAnimation* a) { a->kill(); }, 30, false},
        {"rewind", [](TweenAnimation* a) { a->rewind(); }, 0, false},
        {"pause", [](TweenAnimation* a) { a->pause(); }, 30, false},
        {"disable", [](TweenAnimation* a) { a->setEnabled(false); }, 30, false},
        {"deactivate the object", [](TweenAnimation* a) { a->gameObject()->setActive(false); }, 30, false},
    };
    for (const Case& c : cases) {
        prepared();
        animation->play();
        step(30);
        c.control(animation);
        EXPECT_NEAR(x(), c.xAfter, 1e-3f) << c.name;
        // 90 frames were left, so 200 would show a run that had gone on.
        step(200);
        EXPECT_NEAR(x(), c.xAfter, 1e-3f) << c.name;
        EXPECT_EQ(animation->isPlaying(), c.playing) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        Object::destroy(animation->gameObject());
        step();
    }
}

TEST_F(TweenAnimations, PlayResumesAPauseAndRestartBeginsAgain) {
    prepared();
    animation->play();
    step(30);
    animation->pause();
    step(30);
    animation->play();
    step(30);
    // 30 frames before the pause and 30 after it; the 30 paused ones do not count.
    EXPECT_NEAR(x(), 60, 1e-3f);
    // Unlike play(), this also starts over while a run is going, and the run it drops does not
    // count as completed.
    animation->restart();
    EXPECT_FLOAT_EQ(x(), 0);
    step(120);
    EXPECT_FLOAT_EQ(x(), 120);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimations, DestroyingTheObjectKillsItQuietly) {
    prepared();
    animation->play();
    step(30);
    Object::destroy(animation->gameObject());
    // The component went with its object, so only the fixture's own fields are read from here on.
    step(200);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(logged.empty());
}

TEST_F(TweenAnimations, LoopsRunTheirCountAndCompleteOnce) {
    prepared();
    animation->loops = 2;
    animation->loopType = LoopType::Yoyo;
    animation->play();
    step(120);
    EXPECT_FLOAT_EQ(x(), 120);
    // The end of the first loop is not a completion; the way back takes 120 frames more and ends
    // at the start.
    EXPECT_EQ(completions, 0);
    step(120);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(completions, 1);

    // -1 loops without end: 1000 frames are more than eight passes, and the count stays at the 1
    // from before.
    animation->loops = -1;
    animation->loopType = LoopType::Restart;
    animation->play();
    step(1000);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimations, PlayOnEnableStartsAtEveryActivation) {
    GameObject* go = GameObject::createUi("card");
    // Inactive before the component is added, so that nothing is enabled until the description is
    // complete.
    go->setActive(false);
    animation = go->addComponent<TweenAnimation>();
    animation->kind = TweenAnimationKind::LocalMove;
    animation->endValue = {120, 0, 0};
    animation->ease = Ease::Linear;
    animation->playOnEnable = true;
    step(10);
    EXPECT_FLOAT_EQ(x(), 0);

    go->setActive(true);
    EXPECT_TRUE(animation->isPlaying());
    step(60);
    go->setActive(false);
    // Both calls happen between frames, so the jump from 60 back to 0 is made by the activation
    // itself.
    go->setActive(true);
    EXPECT_FLOAT_EQ(x(), 0) << "started again from the start state";
    step(120);
    EXPECT_FLOAT_EQ(x(), 120);
}

TEST_F(TweenAnimations, RefusesToStartWhenItCannot) {
    prepared();
    animation->setEnabled(false);
    animation->play();
    // Longer than a full run, which shows that the refused play() was not kept for later.
    step(130);
    EXPECT_FLOAT_EQ(x(), 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("not active and enabled"), std::string::npos) << logged[0];

    logged.clear();
    prepared(TweenAnimationKind::Fade, {0, 0, 0});  // nothing on the object has an alpha
    animation->play();
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("a fade needs a CanvasGroup"), std::string::npos) << logged[0];
}

TEST_F(TweenAnimations, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    prepared();
    // Put in front of the counter, so the count of 1 proves that the exception did not end the
    // list.
    animation->onComplete.insert(animation->onComplete.begin(), [] { throw std::runtime_error("boom"); });
    animation->play();
    step(120);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST_F(TweenAnimations, ItsTweenCanBeAwaited) {
    prepared();
    EXPECT_FALSE(animation->tween().isActive());
    animation->play();
    // The handle is kept past the run: it must turn inactive when the tween completes, and the
    // component must not go on offering an active one.
    Tween running = animation->tween();
    EXPECT_TRUE(running.isActive());
    step(120);
    EXPECT_FALSE(running.isActive());
    EXPECT_FALSE(animation->tween().isActive());
}

}  // namespace
