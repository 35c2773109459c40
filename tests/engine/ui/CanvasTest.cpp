/*
 * Checks how canvases get their size, scale and sorting order, and how canvas groups combine.
 * Placement happens in a frame, so the tests for it change something, call step() and then read
 * the rectangle and scale factor. Sorting and group effects are worked out when asked for, and
 * those tests read them right after a setter without a step. The expected numbers rest on a 1080 x
 * 1920 design size.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

class Canvases : public engine::testing::EngineFixture {
protected:
    // The screen size is static and outlives a test, so it goes back to the design size here;
    // otherwise the next test would start with whatever the last one set.
    ~Canvases() override { Screen::setSize(1080, 1920); }
};

// One screen and what the scaler makes of it. The scale is (width / 1080)^(1 - match) x (height /
// 1920)^match, and the canvas size is the screen divided by that. For 1080 x 2400 at match 1: 2400
// / 1920 = 1.25, and 1080 / 1.25 = 864 wide.
struct ScalerCase {
    int width, height;
    float match;
    float scale;
    Vector2 canvasSize;
};

TEST_F(Canvases, ScalerFitsTheDesignCanvasToTheScreen) {
    const ScalerCase cases[] = {
        {1080, 1920, 0, 1, {1080, 1920}},
        {1080, 2400, 0, 1, {1080, 2400}},          // taller phone, width matched: more room upwards
        {1080, 2400, 1, 1.25f, {864, 1920}},       // height matched: narrower canvas
        {1440, 1920, 0, 4.0f / 3.0f, {1080, 1440}},
        {1440, 1920, 1, 1, {1440, 1920}},
        {1000, 1000, 0.5f, 1000.0f / 1440.0f, {1440, 1440}},  // log-space middle: sqrt(1080 x 1920) = 1440
        {540, 960, 0, 0.5f, {1080, 1920}},         // the desktop window
    };
    GameObject* go = uikit::canvas();
    auto* canvas = go->getComponent<Canvas>();
    auto* scaler = go->getComponent<CanvasScaler>();
    // The rows share one canvas, so they also show that a new screen size or match replaces the
    // previous result within one frame.
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::setSize(c.width, c.height);
        scaler->setMatchWidthOrHeight(c.match);
        step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        Vector2 size = go->rectTransform()->rect().size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
        // The canvas covers the screen exactly.
        Vector3 corners[4];
        go->rectTransform()->getWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, 0.05f);
        EXPECT_NEAR(corners[0].y, 0, 0.05f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.05f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.05f);
    }
}

TEST_F(Canvases, CameraSpaceCanvasSharesWorldSpaceWithItsCamera) {
    Screen::setSize(1080, 1920);
    GameObject* camGo = GameObject::create("Camera");
    auto* cam = camGo->addComponent<Camera>();
    cam->setOrthographicSize(9.6f);
    camGo->transform()->setPosition({3, 4, -10});

    GameObject* go = uikit::canvas("Battle");
    auto* canvas = go->getComponent<Canvas>();
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(cam);
    GameObject* icon = uikit::box(go, "Icon", {540 + 100, 960}, {50, 50});
    step();

    // 1920 canvas units span the camera's 19.2 world units: 100 units to the right is 1 world unit.
    Vector3 p = icon->transform()->position();
    // The canvas centre lies at the camera's x and y, (3, 4). The icon is 100 units to the right
    // of it, so x is 3 + 1 and y stays 4.
    EXPECT_NEAR(p.x, 4, 1e-3f);
    EXPECT_NEAR(p.y, 4, 1e-3f);
    Vector2 screen = RectTransformUtility::screenCenterOf(icon);
    Vector3 viaCamera = cam->worldToScreenPoint(p);
    EXPECT_NEAR(screen.x, viaCamera.x, 1e-2f);
    EXPECT_NEAR(screen.x, 640, 1e-2f);
    EXPECT_NEAR(screen.y, 960, 1e-2f);
}

TEST_F(Canvases, NestedCanvasesFindTheirRootAndSortingOrder) {
    GameObject* root = uikit::canvas("Root", 3);
    GameObject* mid = uikit::box(root, "Mid", {0, 0}, {10, 10});
    GameObject* nested = uikit::box(mid, "Nested", {0, 0}, {10, 10});
    auto* nestedCanvas = nested->addComponent<Canvas>();
    GameObject* leaf = uikit::box(nested, "Leaf", {0, 0}, {10, 10});

    EXPECT_EQ(Canvas::findCanvas(leaf), nestedCanvas);
    EXPECT_EQ(Canvas::findCanvas(mid), root->getComponent<Canvas>());
    EXPECT_EQ(nestedCanvas->rootCanvas(), root->getComponent<Canvas>());
    EXPECT_FALSE(nestedCanvas->isRootCanvas());
    EXPECT_EQ(nestedCanvas->effectiveSortingOrder(), 3);
    // The canvas's own order is stored but has no effect until it overrides sorting; up to then
    // the root's 3 counts.
    nestedCanvas->setSortingOrder(7);
    EXPECT_EQ(nestedCanvas->effectiveSortingOrder(), 3);
    nestedCanvas->setOverrideSorting(true);
    EXPECT_EQ(nestedCanvas->effectiveSortingOrder(), 7);
}

// The per-frame placement remembers which canvases are roots: every change between frames must still count.
TEST_F(Canvases, PlacementFollowsChangesBetweenFrames) {
    GameObject* a = uikit::canvas("A");
    GameObject* b = uikit::canvas("B");
    auto* aCanvas = a->getComponent<Canvas>();
    auto* bCanvas = b->getComponent<Canvas>();
    // placed tells whether b gets the screen's size in that frame, as a root canvas does. scale is
    // its factor afterwards, which keeps its last value while b is not placed.
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool placed;
        float scale;
    };
    // The rows build on each other and can't be reordered: "scaler off" expects 0.5 because the
    // row before it halved the screen, and the last row undoes three earlier changes before a
    // single frame.
    const Change changes[] = {
        {"nothing", [] {}, true, 1},
        {"under another canvas", [&] { b->transform()->setParent(a->transform()); }, false, 1},
        {"that canvas off", [&] { aCanvas->setEnabled(false); }, true, 1},
        {"that canvas on", [&] { aCanvas->setEnabled(true); }, false, 1},
        {"back at the top", [&] { b->transform()->setParent(nullptr); }, true, 1},
        {"screen halved", [] { Screen::setSize(540, 960); }, true, 0.5f},
        {"scaler off", [&] { b->getComponent<CanvasScaler>()->setEnabled(false); }, true, 0.5f},
        {"its own canvas off", [&] { bCanvas->setEnabled(false); }, false, 0.5f},
        {"object off, canvas on", [&] { b->setActive(false); bCanvas->setEnabled(true); }, false, 0.5f},
        {"object on, scaler on, screen back", [&] {
             b->setActive(true);
             b->getComponent<CanvasScaler>()->setEnabled(true);
             Screen::setSize(1080, 1920);
         }, true, 1},
    };
    step();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // A marker that placement overwrites: if the width is still 1 after the frame, b was not
        // placed. Without the reset, the size from an earlier row would pass for a fresh one.
        b->rectTransform()->setSizeDelta({1, 1});
        c.apply();
        step();
        Vector2 size = b->rectTransform()->sizeDelta();
        EXPECT_EQ(size.x != 1, c.placed);
        if (c.placed) {
            // Canvas units times scale give pixels: on the halved screen 1080 x 0.5 = 540.
            EXPECT_NEAR(size.x * bCanvas->scaleFactor(), static_cast<float>(Screen::width()), 0.05f);
        }
        EXPECT_NEAR(bCanvas->scaleFactor(), c.scale, 1e-4f);
    }
}

TEST_F(Canvases, GroupsMultiplyAlphaAndAndTheirFlagsDownTheTree) {
    GameObject* root = uikit::canvas();
    GameObject* outer = uikit::box(root, "Outer", {100, 100}, {100, 100});
    GameObject* inner = uikit::box(outer, "Inner", {50, 50}, {50, 50});
    Image* img = uikit::image(inner, "Leaf", {10, 10}, {10, 10});
    img->setColor(Color::white().withAlpha(0.5f));
    auto* g1 = outer->addComponent<CanvasGroup>();
    auto* g2 = inner->addComponent<CanvasGroup>();
    g1->setAlpha(0.5f);
    g2->setAlpha(0.4f);

    // The image's own alpha counts as well as both groups: 0.5 x 0.5 x 0.4 = 0.1.
    EXPECT_NEAR(img->effectiveAlpha(), 0.5f * 0.5f * 0.4f, 1e-6f);
    g1->setInteractable(false);
    EXPECT_FALSE(CanvasGroup::effectOn(img->gameObject()).interactable);
    EXPECT_TRUE(CanvasGroup::effectOn(img->gameObject()).blocksRaycasts);

    // Cuts the chain at the inner group, so the outer group's alpha and its interactable flag both
    // drop out.
    g2->setIgnoreParentGroups(true);
    EXPECT_NEAR(img->effectiveAlpha(), 0.5f * 0.4f, 1e-6f);
    EXPECT_TRUE(CanvasGroup::effectOn(img->gameObject()).interactable);

    // Parent groups have to count again first; otherwise switching the outer group off would
    // change nothing that could be seen.
    g2->setIgnoreParentGroups(false);
    g1->setEnabled(false);  // a switched-off group has no say
    EXPECT_NEAR(img->effectiveAlpha(), 0.5f * 0.4f, 1e-6f);
    EXPECT_TRUE(CanvasGroup::effectOn(img->gameObject()).interactable);

    g2->setAlpha(7);  // clamped
    EXPECT_EQ(g2->alpha(), 1);
}

}  // namespace
