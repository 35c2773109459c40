/*
 * Checks the draw commands that UI graphics record in a frame: their kind, order, pixel corners,
 * texture coordinates and colours. A test builds a small canvas, calls the fixture's frame() and
 * compares the sorted commands with numbers worked out by hand. Recording goes through one static
 * list, which the fixture switches on, empties around every capture and switches off again. Screen
 * y runs upwards while v runs down the texture, so the bottom of a picture has the larger v.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include "engine/render/DrawList.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RevealText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

class Drawing : public engine::testing::EngineFixture {
protected:
    // Recording is off outside these tests, so it has to be switched on before the first frame;
    // clearing drops whatever an earlier user of the shared list left behind.
    Drawing() {
        DrawList::setEnabled(true);
        DrawList::frame().clear();
    }
    // Undoes the static state for the tests that follow, including the screen size that one of the
    // tests below halves.
    ~Drawing() override {
        DrawList::setEnabled(false);
        DrawList::frame().clear();
        Screen::setSize(1080, 1920);
    }
    // Runs one frame and returns its commands in draw order. The list is cleared first so that
    // commands from steps taken during set-up don't mix in, and cleared afterwards so they don't
    // pile up. The result is a copy and stays valid after the clearing.
    std::vector<DrawCommand> frame() {
        DrawList::frame().clear();
        step();
        std::vector<DrawCommand> out = DrawList::frame().commands();
        // The list holds commands in recording order, and the key decides what is drawn first. The
        // sort is stable so that commands with equal keys keep the order they were recorded in.
        std::stable_sort(out.begin(), out.end(), [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
        DrawList::frame().clear();
        return out;
    }
};

TEST_F(Drawing, GraphicsBecomeCommandsInScreenPixelsAndDrawOrder) {
    GameObject* root = uikit::canvas();
    GameObject* panel = uikit::box(root, "Panel", {540, 960}, {400, 200});
    auto* img = panel->addComponent<Image>();
    img->setColor({1, 0, 0, 1});
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* text = uikit::box(panel, "Title", {200, 100}, {400, 100})->addComponent<Text>();
    text->setText("Hello");
    text->setFontSize(40);
    text->setAlignment(TextAnchor::MiddleCenter);
    GameObject* top = uikit::canvas("Popup", 2);
    uikit::image(top, "Fade", {540, 960}, {1080, 1920})->setGrey(true);
    Screen::setSize(540, 960);  // the window: half the design size
    step();

    auto cmds = frame();
    // An ASSERT, because the indexing below would run past the end of a shorter list. The three
    // are the panel, its title and the popup's image.
    ASSERT_EQ(cmds.size(), 3u);
    const DrawCommand& quad = cmds[0];
    EXPECT_EQ(quad.kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(quad.label, "Panel");  // no texture: a labelled placeholder
    // The group follows the canvas's sorting order and comes before the sequence: the popup with
    // order 2 ends up in group 3, drawn after this canvas.
    EXPECT_EQ(quad.key.group, 1);
    // In canvas units the panel spans x 340 to 740 and y 860 to 1060. The half-size screen scales
    // by 0.5, which gives 170 to 370 and 430 to 530.
    EXPECT_NEAR(quad.corners[0].x, 170, 1e-3f);
    EXPECT_NEAR(quad.corners[0].y, 430, 1e-3f);
    EXPECT_NEAR(quad.corners[2].x, 370, 1e-3f);
    EXPECT_NEAR(quad.corners[2].y, 530, 1e-3f);
    EXPECT_NEAR(quad.color.a, 0.5f, 1e-6f);
    const DrawCommand& label = cmds[1];
    EXPECT_EQ(label.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(label.label, "Hello");
    // Font sizes are scaled like positions: 40 x 0.5 = 20.
    EXPECT_NEAR(label.fontSize, 20, 1e-3f);
    EXPECT_EQ(label.alignment, 4);
    // The canvas group sits on the panel, and its alpha reaches the title as a child.
    EXPECT_NEAR(label.color.a, 0.5f, 1e-6f);
    EXPECT_GT(label.key.sequence, quad.key.sequence);
    EXPECT_EQ(cmds[2].key.group, 3);
    EXPECT_EQ(cmds[2].color.r, cmds[2].color.g);  // grey material
}

TEST_F(Drawing, MasksClipTheirContentAndMarkupBecomesRuns) {
    GameObject* root = uikit::canvas();
    GameObject* view = uikit::box(root, "View", {540, 960}, {400, 400});
    view->addComponent<ScrollRect>();
    GameObject* content = uikit::box(view, "Content", {200, 200}, {400, 1000});
    auto* text = uikit::box(content, "Price", {200, 500}, {400, 100})->addComponent<Text>();
    // The markup splits the text into two runs, each drawn by its own command: "Buy " in the
    // text's colour and "300" in green.
    text->setText("Buy <color=#00FF00>300</color>");
    step();

    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::PushClip);
    // The view is centred at (540, 960) and 400 wide and high, so its lower left corner is 200
    // less each way: (340, 760).
    EXPECT_EQ(cmds[0].clip, (Rect{340, 760, 400, 400}));
    EXPECT_EQ(cmds[1].label, "Buy ");
    EXPECT_EQ(cmds[2].label, "300");
    EXPECT_EQ(cmds[2].color, Color::green());
    EXPECT_GT(cmds[2].corners[0].x, cmds[1].corners[0].x);
    EXPECT_EQ(cmds[3].kind, DrawCommand::Kind::PopClip);

    // Inactive and fully transparent things draw nothing.
    content->setActive(false);
    // The clip pair is still recorded when nothing lies between its two commands, hence two and
    // not none.
    EXPECT_EQ(frame().size(), 2u);
}

TEST_F(Drawing, AFilledImageDrawsItsShare) {
    GameObject* root = uikit::canvas();
    Image* bar = uikit::image(root, "Bar", {540, 960}, {400, 40});
    bar->setType(Image::Type::Filled);
    bar->setFillAmount(0.25f);
    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    // No fill method has been set, and the image is cut along x from the left: 0.25 x 400 = 100
    // pixels. The texture is cut by the same share, so the picture isn't squeezed.
    EXPECT_NEAR(cmds[0].corners[2].x - cmds[0].corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(cmds[0].uv.width, 0.25f, 1e-6f);
    bar->setFillOrigin(1);
    cmds = frame();
    // Filled from the other side, the right edge stays at 540 + 200 = 740.
    EXPECT_NEAR(cmds[0].corners[2].x, 740, 1e-3f);
    bar->setNativeSize();  // no sprite reader: the size stays
    EXPECT_EQ(bar->rectTransform()->sizeDelta(), (Vector2{400, 40}));
    // Clamped to 0, and an image filled to 0 records no command at all.
    bar->setFillAmount(-2);
    EXPECT_EQ(bar->fillAmount(), 0);
    EXPECT_TRUE(frame().empty());
}

// Normalised within the 200 x 200 image centred at (540, 960).
Vector2 inImage(Vector2 screen) { return {(screen.x - 440) / 200, (screen.y - 860) / 200}; }

// Radial fills are compared by properties, not by an exact list of triangles: their total area,
// the point where the sweep stops and the texture coordinate at each vertex. A different way of
// cutting the same shape into triangles would still pass.
TEST_F(Drawing, RadialFillsAreTrianglesSweptFromTheirOrigin) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        // A share of the angle, not of the area. A quarter of a 90 degree sweep is 22.5 degrees
        // and covers 0.5 x tan(22.5) = 0.207 of the image, not 0.25.
        float amount;
        float area;   // of the image
        Vector2 end;  // where the sweep stops, normalised
    };
    // The two odd angles. 0.8 of 360 degrees is 288, which is three full quarters plus 18 degrees;
    // that rest is a triangle with sides 0.5 and 0.5 x tan(18), so 0.125 x tan(18) of the area.
    // The 22.5 degrees are a quarter of a right angle.
    const float t18 = std::tan(18 * mathf::Deg2Rad), t22 = std::tan(22.5f * mathf::Deg2Rad);
    const Case cases[] = {
        {M::Radial360, 0, true, 0.25f, 0.25f, {1, 0.5f}},  // the top right quarter
        {M::Radial360, 0, true, 0.5f, 0.5f, {0.5f, 0}},
        {M::Radial360, 0, true, 0.8f, 0.75f + 0.125f * t18, {0, 0.5f + 0.5f * t18}},
        {M::Radial360, 0, false, 0.25f, 0.25f, {0, 0.5f}},  // anticlockwise: the top left quarter
        {M::Radial360, 2, true, 0.25f, 0.25f, {0, 0.5f}},   // from the bottom: the bottom left quarter
        {M::Radial90, 0, true, 0.5f, 0.5f, {1, 1}},         // on the bottom left corner, from up to the diagonal
        {M::Radial90, 0, true, 0.25f, 0.5f * t22, {t22, 1}},
        {M::Radial90, 2, false, 0.25f, 0.5f * t22, {0, 1 - t22}},  // on the top right, from leftwards down
        {M::Radial180, 0, true, 0.5f, 0.5f, {0.5f, 1}},         // on the bottom edge, from the left: the left half
        {M::Radial180, 0, true, 0.25f, 0.25f, {0, 1}},
    };
    GameObject* root = uikit::canvas();
    Image* dial = uikit::image(root, "Dial", {540, 960}, {200, 200});
    auto texture = std::make_shared<Texture>(Texture::create(4, 4));
    dial->setSprite(Sprite::create(texture, Rect{2, 0, 2, 2}));  // the texture's top right: uv (0.5, 0, 0.5, 0.5)
    dial->setType(Image::Type::Filled);
    // One image serves all rows, so a row sets all four fill properties and nothing carries over
    // from the row before.
    for (const Case& c : cases) {
        dial->setFillMethod(c.method);
        dial->setFillOrigin(c.origin);
        dial->setFillClockwise(c.clockwise);
        dial->setFillAmount(c.amount);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " clockwise " : " anticlockwise ") +
                                 std::to_string(c.amount);
        auto cmds = frame();
        ASSERT_EQ(cmds.size(), 1u) << what;
        const DrawCommand& m = cmds[0];
        ASSERT_EQ(m.kind, DrawCommand::Kind::Mesh) << what;
        EXPECT_EQ(m.texture, texture);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        float area = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                    d = m.vertices[m.indices[i + 2]].position;
            // Half the cross product of two edges is a triangle's area. The absolute value makes
            // the winding irrelevant, and triangles that overlapped would push the sum over the
            // expected share.
            area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        }
        EXPECT_NEAR(area / (200 * 200), c.area, 1e-4f) << what;
        bool ends = false;
        for (const DrawVertex& v : m.vertices) {
            Vector2 n = inImage(v.position);
            // One vertex has to lie on the end of the sweep. The area alone would not tell a sweep
            // from its mirror image.
            ends = ends || Vector2::distance(n, c.end) < 1e-4f;
            // The sprite covers u from 0.5 to 1, so the image's left edge maps to 0.5 and its
            // right edge to 1.
            EXPECT_NEAR(v.uv.x, 0.5f + 0.5f * n.x, 1e-5f) << what << ": u follows x across the sprite";
            // The sprite covers v from 0 to 0.5: the image's top, n.y = 1, gives 0 and its bottom
            // gives 0.5.
            EXPECT_NEAR(v.uv.y, 0.5f * (1 - n.y), 1e-5f) << what << ": v runs down from the sprite's top";
        }
        EXPECT_TRUE(ends) << what << ": reaches (" << c.end.x << ", " << c.end.y << ")";
    }

    dial->setFillAmount(0);
    EXPECT_TRUE(frame().empty()) << "nothing at 0";
    dial->setFillAmount(1);
    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    // A full sweep needs no triangles and goes back to a plain quad with the sprite's whole
    // rectangle.
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Quad) << "whole at 1";
    EXPECT_EQ(cmds[0].uv, (Rect{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(Drawing, AVerticalFillShowsTheBottomOfItsPicture) {
    GameObject* root = uikit::canvas();
    Image* gauge = uikit::image(root, "Gauge", {540, 960}, {40, 400});
    gauge->setSprite(Sprite::create(std::make_shared<Texture>(Texture::create(4, 4))));
    gauge->setType(Image::Type::Filled);
    gauge->setFillMethod(Image::FillMethod::Vertical);
    gauge->setFillAmount(0.25f);
    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    // The gauge spans y 760 to 1160, and a quarter of 400 is 100, so the fill ends at 860.
    EXPECT_NEAR(cmds[0].corners[0].y, 760, 1e-3f);
    EXPECT_NEAR(cmds[0].corners[2].y, 860, 1e-3f);
    // v runs downwards, so the bottom quarter of the picture starts at 0.75.
    EXPECT_EQ(cmds[0].uv, (Rect{0, 0.75f, 1, 0.25f}));
    gauge->setFillOrigin(1);
    cmds = frame();
    EXPECT_NEAR(cmds[0].corners[0].y, 1060, 1e-3f);
    EXPECT_EQ(cmds[0].uv, (Rect{0, 0, 1, 0.25f})) << "from the top: the top of the picture";
}

TEST_F(Drawing, ATextureOffsetScrollsASimpleImageRound) {
    GameObject* root = uikit::canvas();
    Image* water = uikit::image(root, "Water", {540, 960}, {400, 200});  // x 340..740, y 860..1060
    water->setSprite(Sprite::create(std::make_shared<Texture>(Texture::create(4, 4))));
    water->setTextureOffset({0.25f, 0.5f});
    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 4u) << "wrapped both ways";
    // Bottom left: the picture from a quarter across and half up; its right and top come round after it.
    EXPECT_EQ(cmds[0].corners[0], (Vector2{340, 860}));
    // The first piece holds what is left of the picture before it wraps: 0.75 x 400 = 300 pixels
    // across, from 340 to 640, and 0.5 x 200 = 100 up, from 860 to 960.
    EXPECT_EQ(cmds[0].corners[2], (Vector2{640, 960}));
    EXPECT_EQ(cmds[0].uv, (Rect{0.25f, 0, 0.75f, 0.5f}));
    EXPECT_EQ(cmds[3].corners[0], (Vector2{640, 960}));
    EXPECT_EQ(cmds[3].corners[2], (Vector2{740, 1060}));
    // The last piece fills the top right with what wrapped both ways: the left quarter and the
    // lower half of the texture.
    EXPECT_EQ(cmds[3].uv, (Rect{0, 0.5f, 0.25f, 0.5f}));
    water->setType(Image::Type::Filled);
    EXPECT_EQ(frame().size(), 1u) << "only simple images scroll";
}

TEST_F(Drawing, ASlicedImageKeepsItsBorderInCanvasUnits) {
    GameObject* root = uikit::canvas();
    Image* panel = uikit::image(root, "Panel", {540, 960}, {300, 100});  // x 390..690, y 910..1010
    auto sprite = Sprite::create(std::make_shared<Texture>(Texture::create(20, 20)));
    sprite->setBorder({5, 5, 5, 5});
    panel->setSprite(sprite);
    panel->setType(Image::Type::Sliced);
    panel->setPreserveAspect(true);  // no meaning for a sliced picture
    auto cmds = frame();
    // A three by three grid, recorded from the bottom left (0) over the centre (4) to the top
    // right (8).
    ASSERT_EQ(cmds.size(), 9u);
    EXPECT_EQ(cmds[0].corners[0], (Vector2{390, 910}));
    EXPECT_EQ(cmds[0].corners[2], (Vector2{395, 915})) << "a sprite pixel is a canvas unit";
    // A border of 5 out of 20 texture pixels is 0.25, and the bottom row starts at v = 0.75.
    EXPECT_EQ(cmds[0].uv, (Rect{0, 0.75f, 0.25f, 0.25f}));
    EXPECT_EQ(cmds[4].corners[0], (Vector2{395, 915}));
    // The centre takes what the borders leave: 300 - 2 x 5 = 290 wide and 100 - 2 x 5 = 90 high.
    EXPECT_EQ(cmds[4].corners[2], (Vector2{685, 1005}));
    EXPECT_EQ(cmds[4].uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(cmds[8].corners[2], (Vector2{690, 1010}));
    for (const DrawCommand& c : cmds) EXPECT_TRUE(c.label.empty());

    panel->setSprite(nullptr);
    cmds = frame();
    ASSERT_EQ(cmds.size(), 1u) << "a placeholder stays one labelled quad";
    EXPECT_EQ(cmds[0].label, "Panel");
}

TEST_F(Drawing, TextCarriesItsStyleAndCornerColours) {
    GameObject* root = uikit::canvas();
    auto* label = uikit::box(root, "Damage", {540, 960}, {400, 100})->addComponent<Text>();
    label->setText("1234");
    label->setColor({1, 1, 1, 0.5f});
    label->setFontStyle(Text::FontStyle::BoldAndItalic);
    // Given as top left, top right, bottom left, bottom right, while the command lists its corners
    // from the bottom left clockwise. Four different colours make a mix-up of the two orders show.
    const VertexGradient g{Color::red(), Color::green(), Color::blue(), Color::white()};
    label->setColorGradient(g);
    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_TRUE(cmds[0].bold);
    EXPECT_TRUE(cmds[0].italic);
    EXPECT_EQ(cmds[0].color, (Color{1, 1, 1, 0.5f})) << "the gradient multiplies the colour when drawn";
    // Asserted because the next check dereferences it; a text without a gradient leaves it empty.
    ASSERT_TRUE(cmds[0].cornerColors);
    const std::array<Color, 4> corners{Color::blue(), Color::red(), Color::green(), Color::white()};
    EXPECT_EQ(*cmds[0].cornerColors, corners) << "bottom left, top left, top right, bottom right";

    // Runs of markup share one gradient across the whole text: left red, right blue.
    label->setFontStyle(Text::FontStyle::Normal);
    // Two runs of two digits each, so the boundary between them lies in the middle of the text.
    label->setText("<i>12</i>34");
    label->setColorGradient(VertexGradient{Color::red(), Color::blue(), Color::red(), Color::blue()});
    cmds = frame();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_TRUE(cmds[0].italic);
    EXPECT_FALSE(cmds[1].italic);
    EXPECT_FALSE(cmds[0].bold);
    ASSERT_TRUE(cmds[0].cornerColors && cmds[1].cornerColors);
    auto expectNear = [](Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
        EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    };
    expectNear((*cmds[0].cornerColors)[0], Color::red(), "the text's left");
    expectNear((*cmds[1].cornerColors)[3], Color::blue(), "the text's right");
    // The first run's right edge is half way from red to blue: (0.5, 0, 0.5). A gradient restarted
    // for each run would be fully blue here.
    expectNear((*cmds[0].cornerColors)[3], {0.5f, 0, 0.5f, 1}, "half way along");
    EXPECT_EQ((*cmds[1].cornerColors)[0], (*cmds[0].cornerColors)[3]) << "the second run carries on where the first stops";

    label->setColorGradient(std::nullopt);
    cmds = frame();
    EXPECT_FALSE(cmds[0].cornerColors);
}

}  // namespace
