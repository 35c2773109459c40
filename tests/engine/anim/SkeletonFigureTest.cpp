/*
 * Runs skeleton figures frame by frame in the engine fixture and checks playback, skins, error
 * logging and drawing. A figure gets its asset name after creation, its state then plays
 * animations on numbered tracks, and step() advances them by frames of 1/120 s. Effects are
 * observed through callbacks on the track entries, through errors collected from the Debug sink,
 * and through the commands of a recorded DrawList frame. The same helper builds the world and the
 * UI kind of figure, so both go through the same calls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class Figures : public engine::testing::EngineFixture {
protected:
    Figures() {
        // The sink captures this, so the destructor must remove it. The base fixture is torn down
        // after the errors vector is gone, and a message logged then would write into a dead
        // object.
        Debug::setSink([this](LogType t, std::string_view m) {
            if (t == LogType::Error) errors.emplace_back(m);
        });
    }
    ~Figures() override { Debug::setSink(nullptr); }

    template <class T>
    T* figure(const std::string& asset = "demo_hero") {
        // The UI figure needs an object made by createUi to have a RectTransform. The asset is set
        // after addComponent, so the data cannot be loaded before that call returns.
        GameObject* go = std::is_same_v<T, SkeletonGraphic> ? GameObject::createUi("figure") : GameObject::create("figure");
        T* f = go->addComponent<T>();
        f->skeletonDataAsset = asset;
        return f;
    }
    std::vector<std::string> errors;
};

TEST_F(Figures, EventsFireInTheAnimationSlotOnScaledTimeTimesTheFigureScale) {
    struct Case {
        float figureScale, entryScale, timeScale;
        int hitFrame;  // hit at 0.3 s of animation time, frames of 1/120 s
    };
    // The three scales multiply, so the expected frame is 0.3 * 120 / product: 36 for all ones, 36
    // / 3 = 12 for 2 and 1.5, and 36 / 0.5 = 72 for half time. The 100 steps below cover the
    // slowest row.
    for (Case c : {Case{1, 1, 1, 36}, Case{2, 1, 1, 18}, Case{2, 1.5f, 1, 12}, Case{1, 1, 0.5f, 72}}) {
        SCOPED_TRACE(std::to_string(c.figureScale) + " " + std::to_string(c.entryScale) + " " + std::to_string(c.timeScale));
        Time::setTimeScale(c.timeScale);
        auto* f = figure<SkeletonAnimation>();
        f->timeScale = c.figureScale;
        std::int64_t start = Time::frameCount();
        std::int64_t hitFrame = -1;
        TrackEntry* attack = f->state().setAnimation(0, "attack", false);
        attack->setTimeScale(c.entryScale);
        attack->event = [&](TrackEntry*, const EventData& e) {
            if (e.name == "hit") hitFrame = Time::frameCount() - start;
        };
        step(100);
        // One frame of slack allows for rounding when the hit falls right on a frame boundary. If
        // the event never fires, hitFrame stays -1 and this fails.
        EXPECT_NEAR(static_cast<double>(hitFrame), c.hitFrame, 1.0);
        // The handler refers to locals of this round, so the figure is removed before they go out
        // of scope.
        Object::destroy(f->gameObject());
        step();
    }
    // The time scale is static and would otherwise stay at the 0.5 of the last row.
    Time::setTimeScale(1);
}

TEST_F(Figures, AFigureWithTimeScaleZeroIsFrozenAndResumesWhereItStood) {
    auto* f = figure<SkeletonAnimation>();
    int hits = 0;
    TrackEntry* attack = f->state().setAnimation(0, "attack", true);
    attack->event = [&](TrackEntry*, const EventData&) { ++hits; };
    // The hit lies at 0.3 s, so 0.05 s or 6 frames are left. After the freeze 7 steps pass it with
    // one to spare, which would fail if the 240 frozen frames had counted or the track had
    // restarted.
    step(30);  // 0.25 s
    f->timeScale = 0;
    step(240);
    EXPECT_EQ(hits, 0);
    EXPECT_NEAR(attack->trackTime(), 0.25f, 1e-4);
    f->timeScale = 1;
    step(7);
    EXPECT_EQ(hits, 1);
}

TEST_F(Figures, SkinsByName) {
    auto* f = figure<SkeletonAnimation>();
    f->initialSkinName = "gold";
    EXPECT_EQ(f->skinName(), "gold");
    EXPECT_TRUE(f->setSkin("default"));
    // A refused skin returns false, logs one error and leaves the worn skin as it was.
    EXPECT_FALSE(f->setSkin("silver"));
    EXPECT_EQ(f->skinName(), "default");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no skin \"silver\""), std::string::npos);

    auto* wrong = figure<SkeletonAnimation>();
    wrong->initialSkinName = "silver";
    EXPECT_EQ(wrong->skinName(), "default");  // logged, and the default worn
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(Figures, MissingDataIsLoggedOnceAndEveryAnimationFailsAsUnknown) {
    auto* f = figure<SkeletonAnimation>("no_such_figure");
    EXPECT_FALSE(f->isValid());
    EXPECT_EQ(f->state().setAnimation(0, "idle", true), nullptr);
    step(3);
    // One error comes from the file and one from the unknown animation. The three steps add none,
    // so the failed load is not reported again each frame.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("assets/anim/no_such_figure.json: cannot open the file"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no animation \"idle\""), std::string::npos) << errors[1];
}

TEST_F(Figures, ReinitializeWithOverwriteStartsAFreshState) {
    auto* f = figure<SkeletonAnimation>();
    f->state().setAnimation(0, "idle", true);
    // Without the overwrite flag an initialized figure keeps its state and the animation in it;
    // with true the tracks come back empty.
    f->initialize();
    EXPECT_NE(f->state().getCurrent(0), nullptr);
    f->initialize(true);
    EXPECT_EQ(f->state().getCurrent(0), nullptr);
}

TEST_F(Figures, TheUiFigurePlaysTheSameWayOnARectTransform) {
    auto* g = figure<SkeletonGraphic>();
    ASSERT_NE(g->gameObject()->rectTransform(), nullptr);
    int completes = 0;
    g->state().setAnimation(0, "walk", true)->complete = [&](TrackEntry*) { ++completes; };
    g->state().addAnimation(1, "attack", false, 0);
    // Two completes mean that two passes fit into 1.65 s and a third does not, which holds for a
    // walk longer than 0.55 s and at most 0.825 s.
    stepSeconds(1.65);
    EXPECT_EQ(completes, 2);
    // A finished animation that does not loop stays current on its track, so it can still be asked
    // whether it is complete.
    EXPECT_TRUE(g->state().getCurrent(1)->isComplete());
}

TEST_F(Figures, AnInactiveFigureDoesNotAdvance) {
    auto* f = figure<SkeletonAnimation>();
    TrackEntry* idle = f->state().setAnimation(0, "idle", true);
    // 12 frames give the 0.1 s expected at the end; the 120 inactive frames must add nothing.
    step(12);
    f->gameObject()->setActive(false);
    step(120);
    f->gameObject()->setActive(true);
    EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-5);
}

TEST_F(Figures, PlaceholdersAreDrawnWithTheFigureAndItsAnimation) {
    Screen::setSize(540, 960);
    auto* cam = GameObject::create("cam")->addComponent<Camera>();
    cam->setOrthographicSize(5);
    auto* f = figure<SkeletonAnimation>();
    f->transform()->setPosition({1, 2, 0});
    f->setSortingOrder(7);
    f->color = Color::red();
    f->state().setAnimation(0, "walk", true);
    auto* g = figure<SkeletonGraphic>();
    GameObject* canvas = GameObject::createUi("Canvas");
    canvas->addComponent<Canvas>();
    g->gameObject()->transform()->setParent(canvas->transform(), false);
    auto* rect = g->gameObject()->rectTransform();
    rect->setSizeDelta({100, 200});
    rect->setAnchoredPosition({300, 400});

    // Recording has to be on before the step, since the commands examined below are those of that
    // frame.
    DrawList::setEnabled(true);
    step();
    std::vector<DrawCommand> drawn;
    for (const DrawCommand& c : DrawList::frame().commands())
        if (c.key.sortingLayer != INT_MIN) drawn.push_back(c);  // not the camera's background

    ASSERT_EQ(drawn.size(), 2u);
    const DrawCommand& world = drawn[0];
    EXPECT_EQ(world.label, "demo_hero: walk");
    EXPECT_TRUE(world.ellipse);
    EXPECT_EQ(world.key.order, 7);
    EXPECT_EQ(world.color, Color::red());
    Vector3 centre = cam->worldToScreenPoint({1, 2, 0});
    // Corners 0 and 2 lie opposite each other, so their average is the centre and their difference
    // the size.
    EXPECT_NEAR((world.corners[0].x + world.corners[2].x) / 2, centre.x, 0.01);
    EXPECT_NEAR((world.corners[0].y + world.corners[2].y) / 2, centre.y, 0.01);
    // The placeholder is 1.5 world units high, turned into pixels by the camera's scale.
    EXPECT_NEAR(world.corners[2].y - world.corners[0].y, 1.5f / cam->worldUnitsPerPixel(), 0.01);
    const DrawCommand& ui = drawn[1];
    // Nothing plays on the UI figure, so its label is the asset name without an animation.
    EXPECT_EQ(ui.label, "demo_hero");
    EXPECT_GT(ui.key.group, 0);
    EXPECT_NEAR(ui.corners[2].x - ui.corners[0].x, 100, 0.01);
    EXPECT_NEAR(ui.corners[2].y - ui.corners[0].y, 200, 0.01);
}

}  // namespace
