/*
 * Checks what a SpriteRenderer puts into the draw list: where its corners land, which colour,
 * label and texture it carries, and when it draws nothing. Most tests change the object or the
 * camera, call drawFrame() and look at the returned commands, which leave out the camera's
 * background. Tests concerned with the background, or with a list that must stay empty, clear
 * DrawList::frame(), step the engine and read the raw list instead. The expected numbers rest on
 * 100 screen pixels a unit, with the camera's centre at (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class SpriteRendererTest : public testing::RenderFixture {
protected:
    static void expectNear(Vector2 got, Vector2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    }
};

TEST_F(SpriteRendererTest, CornersMapFromWorldToScreenPixels) {
    // Ortho size 9.6 over 1920 pixels: 100 pixels per unit, world (0, 0) at the screen centre (540, 960).
    struct Case {
        Vector3 position, scale;
        Vector3 cameraPosition;
        Vector2 bl, tr;
    };
    // The box is one unit wide with its pivot in the middle. At (1, 2) its centre is at (640,
    // 1160), so it spans 590..690 by 1110..1210; a scale of 2 x 3 widens that to 100 and 150
    // pixels either way. With the camera at (1, -1) the same box lies 3 units above the centre, at
    // (540, 1260).
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {0, 0, -10}, {490, 910}, {590, 1010}},
        {{1, 2, 0}, {1, 1, 1}, {0, 0, -10}, {590, 1110}, {690, 1210}},
        {{1, 2, 0}, {2, 3, 1}, {0, 0, -10}, {540, 1010}, {740, 1310}},
        {{1, 2, 0}, {1, 1, 1}, {1, -1, -10}, {490, 1210}, {590, 1310}},
        {{-5.4f, -9.6f, 0}, {1, 1, 1}, {0, 0, -10}, {-50, -50}, {50, 50}},  // the screen's bottom left corner
    };
    GameObject* go = GameObject::create("box");
    auto* r = go->addComponent<SpriteRenderer>();
    for (const Case& c : cases) {
        go->transform()->setPosition(c.position);
        go->transform()->setLocalScale(c.scale);
        // Set for every case, even where it does not change, because the camera is shared and
        // would otherwise keep the last case's position.
        camera->transform()->setPosition(c.cameraPosition);
        auto commands = drawFrame();
        ASSERT_EQ(commands.size(), 1u);
        const DrawCommand& q = commands[0];
        EXPECT_EQ(q.kind, DrawCommand::Kind::Quad);
        expectNear(q.corners[0], c.bl, "bottom left");
        expectNear(q.corners[1], {c.bl.x, c.tr.y}, "top left");
        expectNear(q.corners[2], c.tr, "top right");
        expectNear(q.corners[3], {c.tr.x, c.bl.y}, "bottom right");
        // The same corners through the camera's own mapping.
        Bounds b = r->bounds();
        // A second route to the same point: the world bounds go through the camera, which must
        // agree with the corners in the draw list.
        Vector3 screenMin = camera->worldToScreenPoint(b.min());
        expectNear({screenMin.x, screenMin.y}, c.bl, "camera mapping of the bounds");
    }
}

TEST_F(SpriteRendererTest, PlaceholderIsTheObjectsNameInItsColour) {
    GameObject* go = GameObject::create("Hero");
    auto* r = go->addComponent<SpriteRenderer>();
    r->setColor({0.2f, 0.4f, 0.6f, 0.5f});
    r->material()->setColor({1, 0.5f, 1, 1});
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].label, "Hero");
    EXPECT_EQ(commands[0].texture, nullptr);
    // Multiplied channel by channel: green is 0.4 x 0.5 = 0.2, and the other factors are 1.
    EXPECT_EQ(commands[0].color, (Color{0.2f, 0.2f, 0.6f, 0.5f})) << "sprite colour times material colour";

    r->setColor(Color::clear());
    EXPECT_TRUE(drawFrame().empty()) << "fully transparent draws nothing";

    // A flat panel wears the shared white texel: drawn in its colour, with no caption.
    r->setSprite(Sprite::white());
    r->setColor({0.2f, 0.4f, 0.6f, 1});
    commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].label, "");
    ASSERT_NE(commands[0].texture, nullptr);
    EXPECT_EQ(commands[0].texture->pixel(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Sprite::white(), Sprite::white()) << "one texel for every panel";
}

TEST_F(SpriteRendererTest, FlipsMirrorAboutTheOrigin) {
    // A sliced sprite 2 x 1 with a centre pivot at (2, 0): world x 1..3, y -0.5..0.5; screen x 640..840.
    struct Case {
        bool flipX, flipY;
        float scaleX;
        Vector2 first, third;  // where the texture's bottom left and top right land
    };
    // Corner 0 stays tied to the texture's bottom left, wherever that lands. With flipX the left
    // and right x change places, 640 and 840, while y stays, so corner 0 may end up on the right.
    const Case cases[] = {
        {false, false, 1, {640, 910}, {840, 1010}},
        {true, false, 1, {840, 910}, {640, 1010}},
        {false, true, 1, {640, 1010}, {840, 910}},
        {true, true, 1, {840, 1010}, {640, 910}},
        {false, false, -1, {840, 910}, {640, 1010}},  // a negative x scale flips too
        {true, false, -1, {640, 910}, {840, 1010}},   // and two flips cancel
    };
    GameObject* go = GameObject::create("flip");
    go->transform()->setPosition({2, 0, 0});
    auto* r = go->addComponent<SpriteRenderer>();
    // Sliced mode makes the size of 2 x 1 count even without a sprite; with no border to cut, it
    // is still a single quad.
    r->setDrawMode(SpriteDrawMode::Sliced);
    r->setSize({2, 1});
    for (const Case& c : cases) {
        r->setFlipX(c.flipX);
        r->setFlipY(c.flipY);
        go->transform()->setLocalScale({c.scaleX, 1, 1});
        auto commands = drawFrame();
        ASSERT_EQ(commands.size(), 1u);
        const std::string what = std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off") +
                                 ", scale x " + std::to_string(c.scaleX);
        expectNear(commands[0].corners[0], c.first, what.c_str());
        expectNear(commands[0].corners[2], c.third, what.c_str());
        Bounds b = r->bounds();
        EXPECT_NEAR(b.min().x, 1, 1e-5f) << "flipping about the centre keeps the bounds";
        EXPECT_NEAR(b.max().x, 3, 1e-5f);
    }
}

TEST_F(SpriteRendererTest, DrawModeSizes) {
    GameObject* go = GameObject::create("bar");
    auto* r = go->addComponent<SpriteRenderer>();
    EXPECT_EQ(r->size(), Vector2(1, 1)) << "no sprite: one unit square";
    r->setSize({3, 0.25f});
    // The size just set is stored but not used in this mode; switching to Sliced below brings it
    // into force without setting it again.
    EXPECT_EQ(r->size(), Vector2(1, 1)) << "simple mode draws the native size";
    r->setDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(r->size(), Vector2(3, 0.25f));
    r->setSize({-1, 2});
    // Each axis is clamped on its own: -1 becomes 0 and the height of 2 is kept.
    EXPECT_EQ(r->size(), Vector2(0, 2)) << "sizes are never negative";
    auto commands = drawFrame();
    // A width of zero still yields a command, with left and right both at x 540 and the height
    // reaching 100 pixels either side of 960.
    ASSERT_EQ(commands.size(), 1u);
    expectNear(commands[0].corners[0], {540, 860}, "zero width sliced");
    expectNear(commands[0].corners[2], {540, 1060}, "zero width sliced");
}

TEST_F(SpriteRendererTest, OffScreenAndCameralessFramesDrawNothing) {
    GameObject* go = GameObject::create("far");
    go->addComponent<SpriteRenderer>();
    // 20 units are 2000 pixels, so the box is centred at x 2540, far beyond the right edge at
    // 1080. Moving it back to the origin shows that only its position kept it out.
    go->transform()->setPosition({20, 0, 0});
    EXPECT_TRUE(drawFrame().empty());
    go->transform()->setPosition({0, 0, 0});
    EXPECT_EQ(drawFrame().size(), 1u);
    camera->setEnabled(false);
    DrawList::frame().clear();
    step();
    EXPECT_TRUE(DrawList::frame().commands().empty()) << "no camera: no background, no world";
}

TEST_F(SpriteRendererTest, BackgroundIsTheCamerasColourBehindEverything) {
    // The lowest possible sorting order, and the background must still come before it.
    GameObject::create("any")->addComponent<SpriteRenderer>()->setSortingOrder(INT_MIN);
    camera->setBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    DrawList::frame().clear();
    step();
    auto commands = DrawList::frame().commands();
    ASSERT_EQ(commands.size(), 2u);
    // The raw list need not be in drawing order, so a copy is sorted by key before the places are
    // checked.
    std::stable_sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.key < b.key; });
    EXPECT_EQ(commands[0].color, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(commands[0].corners[2], Vector2(1080, 1920));
    EXPECT_EQ(commands[1].label, "any");
}

TEST_F(SpriteRendererTest, NothingIsProducedWhileTheDrawListIsOff) {
    GameObject::create("quiet")->addComponent<SpriteRenderer>();
    DrawList::setEnabled(false);
    // Emptied just before the step, so anything found afterwards would have been added while the
    // list was off.
    DrawList::frame().clear();
    step();
    EXPECT_TRUE(DrawList::frame().commands().empty());
}

}  // namespace
}  // namespace engine
