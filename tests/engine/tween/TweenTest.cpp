/*
 * Checks the values tweens write over time: end values, easing, time scale, delay, loops, relative
 * and reversed moves, and the shortcuts for transforms, jumps, punches, shakes and cameras. A test
 * starts a tween, steps a chosen number of frames at 120 per second and compares the value with
 * one worked out by hand, for example 30 frames for a quarter of a 1 s tween. Values on the way
 * are compared with a tolerance, while end values are mostly compared exactly. Linear easing is
 * set wherever the expected number should follow directly from the time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::Value;

namespace {

class Tweening : public tweentest::TweenFixture {};

TEST_F(Tweening, PositionReachesExactlyItsEndValueAtItsLastFrame) {
    Transform* t = box();
    const Vector3 end{0.7f, -3.3f, 0.1f};
    bool completed = false;
    Tween tw = Tweens::doMove(t, end, 1.0f).setEase(Ease::Linear).onComplete([&] { completed = true; });
    // One frame short of the end: x should be 0.7 * 119 / 120, about 0.694, and the tween still
    // alive.
    step(119);
    EXPECT_NE(t->position(), end);
    EXPECT_NEAR(t->position().x, 0.7f * 119 / 120, 1e-4);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tw.isActive());
    step();
    EXPECT_EQ(t->position(), end);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tw.isActive());
    // A finished tween must not write again or drift from its end.
    step(10);
    EXPECT_EQ(t->position(), end);
}

TEST_F(Tweening, AWorldMoveStaysInWorldSpaceWhenItsObjectGainsOrLosesAParentMidway) {
    // The parent is shifted and scaled, so that a world position written as a local one would show.
    Transform* parent = box("parent");
    parent->setPosition({10, 20, 0});
    parent->setLocalScale({2, 2, 2});
    for (const bool gains : {true, false}) {
        SCOPED_TRACE(gains ? "gains a parent" : "loses its parent");
        Transform* t = box();
        // With false the local position is kept, so the object jumps to the parent's place and its
        // world position becomes (10, 20, 0), the start used below.
        if (!gains) t->setParent(parent, false);
        const Vector3 end{4, -8, 0};
        Tweens::doMove(t, end, 1.0f).setEase(Ease::Linear);
        step(30);
        // With true the world position is kept, so the change of parent itself moves nothing and
        // only the tween's later writes are tested.
        t->setParent(gains ? parent : nullptr, true);
        step(30);
        const Vector3 start = gains ? Vector3{} : Vector3{10, 20, 0};
        // Gaining a parent, half way is (2, -4). Losing it, half way from (10, 20) to (4, -8) is
        // (7, 6). Writing the world value (2, -4) as a local one under the parent would give (14,
        // 12) instead.
        const Vector3 expected = start + (end - start) * 0.5f;
        EXPECT_NEAR(t->position().x, expected.x, 1e-4);
        EXPECT_NEAR(t->position().y, expected.y, 1e-4);
        step(60);
        // Compared with a tolerance because a world position under a scaled parent passes through
        // a conversion to local space and back.
        EXPECT_NEAR(t->position().x, end.x, 1e-4);
        EXPECT_NEAR(t->position().y, end.y, 1e-4);
    }
}

// OutQuad is 1 - (1 - t)^2, which gives 0.4375 at a quarter of the time and 0.75 at half. Linear
// motion would give 0.25 and 0.5.
TEST_F(Tweening, WithoutAnEaseATweenFollowsOutQuad) {
    Value x;
    x.to(10, 1.0f);
    step(30);  // a quarter of the way in time
    EXPECT_NEAR(x.v, 10 * 0.4375f, 1e-3);
    step(30);
    EXPECT_NEAR(x.v, 10 * 0.75f, 1e-3);
}

// The getters and setters refer to the locals above them, which is fine here because all five
// tweens end within the 120 frames stepped.
TEST_F(Tweening, ValuesOfEveryKindRunThroughAGetterAndSetter) {
    float f = 1;
    int i = 0;
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color c = Color::black();
    Tweens::to([&] { return f; }, [&](float x) { f = x; }, 3.0f, 1).setEase(Ease::Linear);
    Tweens::to([&] { return i; }, [&](int x) { i = x; }, 10, 1).setEase(Ease::Linear);
    Tweens::to([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{4, -4}, 1).setEase(Ease::Linear);
    Tweens::to([&] { return v3; }, [&](Vector3 x) { v3 = x; }, {3, 5, 7}, 1).setEase(Ease::Linear);
    Tweens::to([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1).setEase(Ease::Linear);
    step(44);  // 0.3667 s: an int of 3.67 rounds to 4
    EXPECT_NEAR(f, 1 + 2 * 44 / 120.0, 1e-4);
    EXPECT_EQ(i, 4);
    EXPECT_NEAR(v2.y, -4 * 44 / 120.0, 1e-4);
    EXPECT_NEAR(v3.z, 1 + 6 * 44 / 120.0, 1e-4);
    EXPECT_NEAR(c.g, 0.5 * 44 / 120.0, 1e-4);
    // Black starts with full alpha, so this channel falls from 1 to 0 while the others rise or
    // stay.
    EXPECT_NEAR(c.a, 1 - 44 / 120.0, 1e-4);
    step(76);
    EXPECT_EQ(f, 3.0f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, (Vector2{4, -4}));
    EXPECT_EQ(v3, (Vector3{3, 5, 7}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
}

// A scaled tween of 1 s needs 120 / scale frames: 240 at 0.5 and 60 at 2, while at 0 it does not
// advance. Unscaled ones take 120 whatever the scale.
TEST_F(Tweening, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
    struct Case {
        float scale;
        bool ignoreTimeScale;
        int endFrame;  // 0: never
    };
    for (Case c : {Case{1, false, 120}, Case{0.5f, false, 240}, Case{2, false, 60}, Case{0, false, 0},
                   Case{0, true, 120}, Case{0.5f, true, 120}}) {
        Time::setTimeScale(c.scale);
        Value x;
        int completedAt = 0;
        // The frame count runs on from case to case, so the end is measured from here.
        const std::int64_t start = frame();
        x.to(1, 1.0f).setUpdate(c.ignoreTimeScale).onComplete([&] { completedAt = static_cast<int>(frame() - start); });
        // Longer than the slowest case, 240 frames, so that 0 really means it did not end.
        step(400);
        EXPECT_EQ(completedAt, c.endFrame) << "scale " << c.scale << " unscaled " << c.ignoreTimeScale;
        if (c.endFrame == 0) {
            EXPECT_EQ(x.v, 0.0f);
        }
        // The tween at scale 0 is still alive here and refers to locals of this pass, so it must
        // go before they do.
        Tweens::killAll();
    }
}

TEST_F(Tweening, DelayWaitsBeforeReadingTheStartValue) {
    Value x;
    x.to(10, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
    // One frame before the delay of 60 frames is over, nothing has been written yet.
    step(59);
    EXPECT_EQ(x.sets, 0);
    x.v = 4;  // moved by something else during the delay: the tween starts from here
    // Frame 90 is 30 frames after the delay. Starting from 4, half way to 10 is 7; had the start
    // been read at the call, it would be 5.
    step(31);
    EXPECT_NEAR(x.v, 4 + 6 * 0.5f, 1e-3);  // half way through its own 0.5 s
    step(30);
    EXPECT_EQ(x.v, 10.0f);
}

TEST_F(Tweening, LoopsRestartYoyoAndIncrement) {
    // 0 -> 1 over 0.5 s, linear, two loops; samples at 0.25, 0.75 s and the end (1 s).
    struct Case {
        LoopType type;
        float at25, at75, atEnd;
    };
    // At 0.75 s each type is half way through its second loop: Restart goes up again from 0, Yoyo
    // comes down from 1, Incremental goes on from 1 to 2.
    for (Case c : {Case{LoopType::Restart, 0.5f, 0.5f, 1}, Case{LoopType::Yoyo, 0.5f, 0.5f, 0},
                   Case{LoopType::Incremental, 0.5f, 1.5f, 2}}) {
        Value x;
        int steps = 0, completes = 0;
        x.to(1, 0.5f).setEase(Ease::Linear).setLoops(2, c.type).onStepComplete([&] { ++steps; }).onComplete([&] {
            ++completes;
        });
        step(30);
        EXPECT_NEAR(x.v, c.at25, 1e-3) << static_cast<int>(c.type);
        step(30);  // the first loop ends on this frame, exactly on its end value
        // Holds for each loop type: a frame that lands on the border shows the end of the old
        // loop, not the start of the next, so Restart is not yet back at 0.
        EXPECT_EQ(x.v, 1.0f);
        EXPECT_EQ(steps, 1);
        step(30);
        EXPECT_NEAR(x.v, c.at75, 1e-3) << static_cast<int>(c.type);
        step(30);
        EXPECT_EQ(x.v, c.atEnd) << static_cast<int>(c.type);
        // onStepComplete fires at the end of each loop, the last included, while onComplete fires
        // once for the whole tween.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(Tweening, YoyoGoesThereAndBackWithTheEaseMirrored) {
    Value x;
    x.to(1, 0.5f).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
    step(30);
    EXPECT_NEAR(x.v, 0.25f, 1e-3);  // InQuad at half time on the way out
    // Now at 0.75 s, half way back. Mirrored easing retraces the path to 0.25, while easing the
    // way back afresh from 1 would give 0.75.
    step(60);
    EXPECT_NEAR(x.v, 0.25f, 1e-3);  // the same point on the way back
}

TEST_F(Tweening, AFrameThatMovesNoTimeSetsNothingAndFiresNoUpdate) {
    Value x;
    int updates = 0;
    x.to(1, 1.0f).setEase(Ease::Linear).onUpdate([&] { ++updates; });
    step(30);
    const int updatesBefore = updates, setsBefore = x.sets;
    const float at = x.v;
    // Frames still pass, but with no time in them, so neither the setter nor onUpdate may run.
    Time::setTimeScale(0);
    step(10);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(x.sets, setsBefore);
    EXPECT_EQ(x.v, at);
    Time::setTimeScale(1);
    step(30);
    EXPECT_NEAR(x.v, 0.5f, 1e-3);
    // Exactly one update for each frame that moved time, with none made up for the ten that did
    // not.
    EXPECT_EQ(updates, updatesBefore + 30);
}

TEST_F(Tweening, ChangesInsideALoopTakeEffectAtTheNextStep) {
    // 0 -> 1 over 0.5 s, linear, endless yoyo; each case acts 0.75 s in (on the way back, at 0.5), then
    // steps 0.175 s.
    struct Case {
        const char* name;
        void (*act)(Tween);
        float after;
    };
    // 21 frames are 0.175 s, or 0.35 of a loop. Undisturbed, the value falls from 0.5 to 0.15. A
    // new ease applies to that same position in time, a restart counts 0.35 from the start on the
    // way out, and a pause keeps 0.5.
    for (Case c : {Case{"nothing", [](Tween) {}, 0.15f},
                   Case{"ease", [](Tween t) { t.setEase(Ease::InQuad); }, 0.0225f},  // InQuad of 0.15
                   Case{"restart", [](Tween t) { t.restart(); }, 0.35f},             // forward from the start
                   Case{"pause", [](Tween t) { t.pause(); }, 0.5f}}) {
        Value x;
        Tween tw = x.to(1, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
        step(90);
        ASSERT_NEAR(x.v, 0.5f, 1e-3) << c.name;
        c.act(tw);
        step(21);
        EXPECT_NEAR(x.v, c.after, 1e-3) << c.name;
        // The loop is endless, so it has to be stopped before the value it writes to goes out of
        // scope.
        tw.kill();
    }
}

TEST_F(Tweening, EndlessLoopsRunOnUntilKilled) {
    Value x;
    int loops = 0;
    Tween tw = x.to(1, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).onStepComplete([&] { ++loops; });
    step(120 * 10 + 30);  // 10.25 s: 20 loops done, the 21st (outward) half way
    EXPECT_TRUE(tw.isActive());
    EXPECT_EQ(loops, 20);
    EXPECT_NEAR(x.v, 0.5f, 1e-3);
    // Measures the progress within the current loop, since an endless tween has no whole to take a
    // share of.
    EXPECT_NEAR(tw.elapsedPercentage(), 0.5f, 1e-3);
    tw.kill();
    EXPECT_FALSE(tw.isActive());
}

TEST_F(Tweening, FromStartsAtTheGivenValueAndReturnsToTheCurrentOne) {
    Transform* t = box();
    t->setPosition({1, 2, 0});
    // The given position becomes the start and the current one, (1, 2, 0), the end. The object is
    // moved to the start inside the call, before any step.
    Tweens::doMove(t, {5, 2, 0}, 0.5f).from().setEase(Ease::Linear);
    EXPECT_EQ(t->position(), (Vector3{5, 2, 0}));  // at once
    step(30);
    EXPECT_NEAR(t->position().x, 3, 1e-3);
    step(30);
    EXPECT_EQ(t->position(), (Vector3{1, 2, 0}));
}

// The ends are 1 + 40 = 41 for y and 1 - 2 = -1 for x. Both tweens run on one object, so each may
// write its own axis only, or one would undo the other.
TEST_F(Tweening, RelativeEndValuesAreOffsetsFromTheStart) {
    Transform* t = box();
    t->setLocalPosition({1, 1, 0});
    Tweens::doLocalMoveY(t, 40, 0.25f).setRelative();
    Tweens::doMoveX(t, -2, 0.25f).setRelative();
    step(30);
    EXPECT_EQ(t->localPosition(), (Vector3{-1, 41, 0}));
}

TEST_F(Tweening, TransformShortcutsReachTheirEnds) {
    Transform* t = box();
    GameObject* ui = GameObject::createUi("panel");
    RectTransform* rt = ui->rectTransform();
    // A single number scales all three axes.
    Tweens::doScale(t, 2.0f, 0.5f);
    Tweens::doLocalMoveX(t, 3, 0.5f);
    Tweens::doAnchorPos(rt, {12, -30}, 0.5f);
    step(60);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{12, -30}));
}

// From 350 to 10 the short way is 20 degrees forward, so a quarter gives 355 and half gives 360,
// the same as 0. The relative turn of 360 ends where it starts and would vanish if it took the
// short way.
TEST_F(Tweening, RotationTakesTheShortWayUnlessRelative) {
    Transform* shortWay = box("a");
    Transform* spin = box("b");
    shortWay->setLocalEulerAngles({0, 0, 350});
    Tweens::doLocalRotate(shortWay, {0, 0, 10}, 1).setEase(Ease::Linear);
    Tweens::doLocalRotate(spin, {0, 0, 360}, 1).setEase(Ease::Linear).setRelative();
    step(30);
    EXPECT_NEAR(shortWay->localEulerAngles().z, 355, 0.05f);
    EXPECT_NEAR(spin->localEulerAngles().z, 90, 0.05f);
    step(30);
    float z = shortWay->localEulerAngles().z;
    // Close to zero the angle may be read as 0.01 or as 359.99, so the distance to the nearer side
    // is compared.
    EXPECT_NEAR(std::min(z, 360 - z), 0, 0.05f);  // through 0, not back through 180
    step(30);
    EXPECT_NEAR(spin->localEulerAngles().z, 270, 0.05f);  // the whole turn, not the short way (none)
    step(30);
    EXPECT_NEAR(shortWay->localEulerAngles().z, 10, 0.01f);
}

TEST_F(Tweening, JumpHopsOnTheWayAndLandsExactly) {
    Transform* up = box("up");
    Transform* down = box("down");
    Tweens::doJump(up, {4, 0, 0}, 1.5f, 1, 1).setEase(Ease::Linear);
    // A negative height makes the hops go downwards from the straight path between start and end.
    Tweens::doJump(down, {0, 2, 0}, -1, 2, 1).setEase(Ease::Linear);
    step(60);
    EXPECT_NEAR(up->position().x, 2, 1e-3);
    EXPECT_NEAR(up->position().y, 1.5f, 1e-3);  // top of its only hop
    EXPECT_NEAR(down->position().y, 1, 1e-3);   // between its two hops: on the straight path
    step(30);
    // At three quarters of the time the straight path is at 1.5, and the middle of the second hop
    // lies 1 below it, at 0.5.
    EXPECT_NEAR(down->position().y, 1.5f - 1, 1e-3);  // the bottom of its second hop
    step(30);
    EXPECT_EQ(up->position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(down->position(), (Vector3{0, 2, 0}));
}

TEST_F(Tweening, PunchSwingsAndComesBackToRest) {
    Transform* t = box();
    t->setLocalPosition({1, 1, 0});
    Tweens::doPunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
    Tweens::doPunchPosition(t, {0, 2, 0}, 0.5f, 4, 0);
    // The punch ends where it began, so its swing can only be seen by sampling each frame.
    float highest = 1, lowest = 1;
    for (int i = 0; i < 60; ++i) {
        step();
        highest = std::max(highest, t->localPosition().y);
        lowest = std::min(lowest, t->localPosition().y);
    }
    EXPECT_GT(highest, 2.0f);
    EXPECT_EQ(lowest, 1.0f);  // no elasticity: never swings past the start
    EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(Tweening, ShakeDrawsItsPathAtTheCallAndReturnsHome) {
    Random::initState(7);
    Transform* t = box();
    t->setLocalPosition({3, 4, 5});
    Tweens::doShakePosition(t, 1, Vector3{0.5f, 0.2f, 0}, 10, 90, false, true);
    const Random::State afterShake = Random::state();
    // Replays the seed with nine plain draws. Equal states show that the shake took all its random
    // numbers during the call, and exactly nine of them, before any frame was stepped.
    Random::initState(7);
    for (int i = 0; i < 9; ++i) Random::value();  // ten segments: nine turns, one draw each
    EXPECT_EQ(afterShake, Random::state());

    float farthestX = 0, farthestY = 0;
    // Stops one frame short of the end, since the last frame is checked for the exact return.
    for (int i = 0; i < 119; ++i) {
        step();
        farthestX = std::max(farthestX, std::abs(t->localPosition().x - 3));
        farthestY = std::max(farthestY, std::abs(t->localPosition().y - 4));
        // The strength on this axis is 0, so it must stay exactly where it was.
        EXPECT_EQ(t->localPosition().z, 5.0f);
    }
    EXPECT_GT(farthestX + farthestY, 0.1f);
    // The offset on each axis keeps within that axis's strength, give or take rounding.
    EXPECT_LE(farthestX, 0.5f + 1e-4f);
    EXPECT_LE(farthestY, 0.2f + 1e-4f);
    step();
    EXPECT_EQ(t->localPosition(), (Vector3{3, 4, 5}));
}

// Each run seeds the generator again and uses a new object. The 60 frames cover the whole 0.5 s,
// so the first shake is over before the second begins.
TEST_F(Tweening, ShakeIsTheSameForTheSameSeed) {
    auto run = [this] {
        Random::initState(99);
        Transform* t = box();
        Tweens::doShakePosition(t, 0.5f, 1.0f, 20, 45);
        std::vector<Vector3> path;
        for (int i = 0; i < 60; ++i) {
            step();
            path.push_back(t->localPosition());
        }
        return path;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(Tweening, CameraShakeMovesXAndYAndAnswersToTheCamera) {
    GameObject* go = GameObject::create("camera");
    Camera* camera = go->addComponent<Camera>();
    go->transform()->setPosition({0, 0, -10});
    Tween shake = Tweens::doShakeCamera(camera, 1, 0.3f);
    // A quarter of the way in, while the shake is still running. Its depth must not change.
    step(30);
    EXPECT_NE(go->transform()->position(), (Vector3{0, 0, -10}));
    EXPECT_EQ(go->transform()->position().z, -10.0f);
    EXPECT_TRUE(Tweens::isTweening(camera));
    // The camera component counts as the target here, though it is the position of its object that
    // moves.
    EXPECT_EQ(Tweens::kill(camera), 1);
    EXPECT_FALSE(shake.isActive());
}

TEST_F(Tweening, BadInputIsRefusedWithAMessage) {
    // Without a target no tween is made, and the handle returned is a dead one that can still be
    // used in a chain.
    Tween none = Tweens::doMove(nullptr, {1, 1, 0}, 1);
    EXPECT_FALSE(none.isActive());
    none.setEase(Ease::InQuad).setLoops(3).kill();  // harmless on a dead handle
    Value x;
    x.to(5, -1);  // taken as 0 s
    step();
    EXPECT_EQ(x.v, 5.0f);
    // One message for the missing target and one for the negative duration; the calls on the dead
    // handle add none.
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
