/*
 * Checks the draw commands a line turns into when a headless world steps one frame. Each test sets
 * points on a line, calls the fixture's drawFrame and reads the returned commands, one per
 * segment, in screen pixels. With 100 pixels per unit and the world origin at (540, 960), expected
 * corners can be worked out by hand. Texture tests go through the line's material, whose scale and
 * offset come back as the command's uv rectangle.
 */
#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Scrolls its line's texture to the left every frame, as the game's mirror line does.
class ScrollingLine : public Behaviour {
public:
    float speed = 8;
    void update() override {
        // The offset lives in the material and is read back each frame, so the scroll adds up; at
        // speed 8 and 1/120 s a frame, u falls by about 0.0667 each time.
        Material* m = getComponent<LineRenderer>()->material();
        m->setMainTextureOffset(m->mainTextureOffset() + Vector2{-1, 0} * Time::deltaTime() * speed);
    }
};

class LineRendererTest : public testing::RenderFixture {
protected:
    LineRenderer* makeLine(Vector3 a, Vector3 b) {
        auto* line = GameObject::create("line")->addComponent<LineRenderer>();
        line->setPositionCount(2);
        line->setPosition(0, a);
        line->setPosition(1, b);
        return line;
    }
};

TEST_F(LineRendererTest, EndPointsWidthAndColourOnScreen) {
    // (-1, 0) becomes 540 - 100 = 440 and 960; (2, 4) becomes 740 and 1360. The width of 0.25
    // units scales the same way, to 25 pixels.
    LineRenderer* line = makeLine({-1, 0, 0}, {2, 4, 0});
    line->setWidth(0.25f);
    line->setColor({1, 0, 0, 0.5f});
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& c = commands[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Line);
    EXPECT_NEAR(c.corners[0].x, 440, 1e-3f);
    EXPECT_NEAR(c.corners[0].y, 960, 1e-3f);
    EXPECT_NEAR(c.corners[1].x, 740, 1e-3f);
    EXPECT_NEAR(c.corners[1].y, 1360, 1e-3f);
    EXPECT_NEAR(c.lineWidth, 25, 1e-3f);
    EXPECT_EQ(c.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(c.uv, (Rect{0, 0, 1, 1})) << "stretched once, no offset";
}

TEST_F(LineRendererTest, TextureOffsetScrollsEveryFrame) {
    LineRenderer* line = makeLine({0, 0, 0}, {6, 0, 0});
    line->material()->setMainTextureScale({2, 1});  // repeats once per 3 units of a 6-unit line
    line->gameObject()->addComponent<ScrollingLine>();
    // Starting at 0 makes the first frame prove something too: update must have run before the
    // line was drawn, or u would still be 0.
    float previous = 0;
    for (int frame = 1; frame <= 4; ++frame) {
        auto commands = drawFrame();
        ASSERT_EQ(commands.size(), 1u);
        const Rect uv = commands[0].uv;
        const float expected = -8.0f * static_cast<float>(frame) / 120.0f;
        EXPECT_NEAR(uv.x, expected, 1e-5f) << "frame " << frame;
        EXPECT_LT(uv.x, previous) << "moves left";
        EXPECT_NEAR(uv.width, 2, 1e-5f) << "the scale stays";
        previous = uv.x;
    }
}

TEST_F(LineRendererTest, TextureModesSetHowUSpansTheLine) {
    // Stretch divides by the whole length, so 1 and 3 of 4 units take 0.25 and 0.75 of the
    // texture. Tile counts units times the scale, then adds the offset: with scale 0.5 and offset
    // 0.5 the first segment spans 0.5 to 1 and the second starts at 1 and is 3 * 0.5 = 1.5 wide.
    struct Case {
        LineTextureMode mode;
        Vector2 scale, offset;
        std::vector<Rect> uvs;  // per segment
    };
    // A polyline of 1 then 3 units.
    const Case cases[] = {
        {LineTextureMode::Stretch, {1, 1}, {0, 0}, {{0, 0, 0.25f, 1}, {0.25f, 0, 0.75f, 1}}},
        {LineTextureMode::Tile, {1, 1}, {0, 0}, {{0, 0, 1, 1}, {1, 0, 3, 1}}},
        {LineTextureMode::Tile, {0.5f, 2}, {0.5f, 0.25f}, {{0.5f, 0.25f, 0.5f, 2}, {1, 0.25f, 1.5f, 2}}},
    };
    auto* line = GameObject::create("poly")->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    // One line serves all cases, so each case must set mode, scale and offset, or it would inherit
    // those of the case before.
    for (const Case& c : cases) {
        line->setTextureMode(c.mode);
        line->material()->setMainTextureScale(c.scale);
        line->material()->setMainTextureOffset(c.offset);
        auto commands = drawFrame();
        ASSERT_EQ(commands.size(), c.uvs.size());
        for (std::size_t i = 0; i < c.uvs.size(); ++i) {
            EXPECT_NEAR(commands[i].uv.x, c.uvs[i].x, 1e-5f) << "segment " << i;
            EXPECT_NEAR(commands[i].uv.y, c.uvs[i].y, 1e-5f) << "segment " << i;
            EXPECT_NEAR(commands[i].uv.width, c.uvs[i].width, 1e-5f) << "segment " << i;
            EXPECT_NEAR(commands[i].uv.height, c.uvs[i].height, 1e-5f) << "segment " << i;
        }
    }
}

TEST_F(LineRendererTest, DegenerateLinesAndLocalSpace) {
    LineRenderer* line = makeLine({1, 1, 0}, {1, 1, 0});
    EXPECT_TRUE(drawFrame().empty()) << "both points at one spot: nothing to draw";

    line->setUseWorldSpace(false);
    line->setPosition(1, {2, 1, 0});
    // Local points (1, 1) and (2, 1) shifted by -1 lie at world x 0 and 1, hence 540 and 640 on
    // screen.
    line->transform()->setPosition({-1, 0, 0});
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].corners[0].x, 540, 1e-3f) << "local points move with the object";
    EXPECT_NEAR(commands[0].corners[1].x, 640, 1e-3f);

    std::vector<std::string> errors;
    // The sink holds a reference to the local errors vector, so it has to be taken off again
    // before the test returns.
    Debug::setSink([&](LogType type, std::string_view m) {
        if (type == LogType::Error) errors.emplace_back(m);
    });
    // With two points the valid indices are 0 and 1. A bad write changes nothing in the count, a
    // bad read yields the zero vector, and each logs one error.
    line->setPosition(2, {9, 9, 9});
    EXPECT_EQ(line->getPosition(-1), Vector3{});
    Debug::setSink(nullptr);
    EXPECT_EQ(errors.size(), 2u) << "out-of-range indices are reported";
    EXPECT_EQ(line->positionCount(), 2);
    // A negative count is taken as 0, which leaves a line that draws nothing.
    line->setPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_TRUE(drawFrame().empty());
}

}  // namespace
}  // namespace engine
