// Sliced sprites, radial fills, corner colours and bold text as the window draws them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "tests/engine/render/SdlWindowFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// An 8 x 8 frame: 2 x 2 red corners, green edges, a blue middle.
std::shared_ptr<Texture> frameTexture() {
    auto t = std::make_shared<Texture>(Texture::create(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Columns and rows 0, 1, 6 and 7 count as edge. Pixel (1, 7) is edge both ways and
            // turns red, (1, 3) only across and turns green, (3, 3) neither and turns blue.
            const bool edgeX = x < 2 || x >= 6, edgeY = y < 2 || y >= 6;
            t->setPixel(x, y, edgeX && edgeY   ? Color32{255, 0, 0, 255}
                              : edgeX || edgeY ? Color32{0, 255, 0, 255}
                                               : Color32{0, 0, 255, 255});
        }
    return t;
}

class SdlShapesTest : public testing::SdlWindowFixture {
protected:
    SdlShapesTest() : SdlWindowFixture(/*softwareRenderer=*/true) {}
    void TearDown() override {
        // The surface is still null if the test was skipped or no picture was loaded. The base
        // class then ends the engine and removes the screenshot file.
        if (surface) SDL_FreeSurface(surface);
        SdlWindowFixture::TearDown();
    }

    // Steps a frame and reads it back.
    void shoot() {
        // The picture goes through a file: the backend writes it, SDL_image loads it. The
        // assertions here only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
        // otherwise they would go on to read a null or stale surface.
        engine->step(1.0 / 120);
        ASSERT_TRUE(backend->screenshot(shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The previous picture is freed only once the new one has loaded, so a second call does
        // not leak it.
        if (surface) SDL_FreeSurface(surface);
        // Fixes the byte order to red, green, blue, alpha with four bytes a pixel, whatever format
        // the file had; at() indexes the bytes on that basis.
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    // At a logical screen point (origin bottom left; the window shows 1080 x 1920 at half size).
    SDL_Color at(float x, float y) const {
        // The surface's row 0 is the top, so y is turned over before halving: (248, 1168) reads
        // column 124, row 376. Nothing is clamped: y must be above 0, as 0 would give row 960, one
        // past the last, and x must stay below 1080.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + static_cast<int>((1920 - y) / 2) * surface->pitch +
                        static_cast<int>(x / 2) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static std::string show(SDL_Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }
    // Counts window pixels whose red is above 128. Two logical units make one window pixel, so a
    // step of 2 visits each pixel once; the upper ends are left out.
    int brightIn(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2) n += at(x, y).r > 128 ? 1 : 0;
        return n;
    }

    SDL_Surface* surface = nullptr;
};

TEST_F(SdlShapesTest, SlicedCornersKeepTheirColourAndARadialFillLeavesItsRestEmpty) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->addComponent<Camera>();
    // Half the view's height in units: 19.2 units over 1920 logical pixels make 100 pixels a unit.
    camera->setOrthographicSize(9.6f);
    camera->setBackgroundColor(Color::black());

    // 8 pixels a unit: a one unit sprite with a quarter unit (25 screen pixels) border, drawn 6 x 4 units
    // around (0, 4): screen x 240..840, y 1160..1560.
    auto sprite = Sprite::create(frameTexture(), Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 8);
    sprite->setBorder({2, 2, 2, 2});
    GameObject* bar = GameObject::create("bar");
    bar->transform()->setPosition({0, 4, 0});
    auto* r = bar->addComponent<SpriteRenderer>();
    r->setSprite(sprite);
    r->setDrawMode(SpriteDrawMode::Sliced);
    r->setSize({6, 4});

    // A white disc gauge three quarters full, clockwise from the top: its top left quarter stays empty.
    GameObject* canvas = GameObject::createUi("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
    GameObject* dial = GameObject::createUi("Dial", canvas->transform());
    // Both anchors sit on the canvas's bottom left corner, so the position below is measured from
    // there and the size is the plain 400 x 400.
    dial->rectTransform()->setAnchorMin({0, 0});
    dial->rectTransform()->setAnchorMax({0, 0});
    dial->rectTransform()->setSizeDelta({400, 400});
    dial->rectTransform()->setAnchoredPosition({540, 600});  // x 340..740, y 400..800
    auto* image = dial->addComponent<Image>();
    image->setSprite(Sprite::white());
    image->setType(Image::Type::Filled);
    image->setFillMethod(Image::FillMethod::Radial360);
    image->setFillAmount(0.75f);

    ASSERT_NO_FATAL_FAILURE(shoot());
    // The margin of 24 a channel leaves room for rounding and filtering while still telling the
    // pure colours apart.
    auto near = [](SDL_Color c, int red, int green, int blue) {
        return std::abs(c.r - red) <= 24 && std::abs(c.g - green) <= 24 && std::abs(c.b - blue) <= 24;
    };
    struct Probe {
        float x, y;
        int r, g, b;
        const char* what;
    };
    // The corner probes lie 8 pixels inside the bar, well within its 25 pixel border. At (280,
    // 1200) the probe is 40 pixels in: were the whole picture stretched over 600 x 400, the red
    // corners would measure 150 x 100 and it would read red. The dial's centre is (540, 600), so
    // (440, 700) lies up and left of it, in the last quarter of a clockwise turn, where the
    // camera's black shows through.
    const Probe probes[] = {
        {248, 1168, 255, 0, 0, "bottom left corner"},
        {832, 1168, 255, 0, 0, "bottom right corner"},
        {248, 1552, 255, 0, 0, "top left corner"},
        {832, 1552, 255, 0, 0, "top right corner"},
        {280, 1200, 0, 0, 255, "just inside the border: the middle, not a stretched corner"},
        {540, 1168, 0, 255, 0, "bottom edge"},
        {248, 1360, 0, 255, 0, "left edge"},
        {540, 1360, 0, 0, 255, "middle"},
        {440, 700, 0, 0, 0, "the dial's unfilled quarter"},
        {640, 700, 255, 255, 255, "top right quarter"},
        {640, 500, 255, 255, 255, "bottom right quarter"},
        {440, 500, 255, 255, 255, "bottom left quarter"},
    };
    for (const Probe& p : probes) {
        const SDL_Color c = at(p.x, p.y);
        EXPECT_TRUE(near(c, p.r, p.g, p.b)) << p.what << ": " << show(c);
    }
}

TEST_F(SdlShapesTest, CornerColoursBlendAcrossAndBoldTextIsHeavier) {
    // No camera is made in this test, so a black quad over the whole screen serves as the
    // background. Corners run bottom left, top left, top right, bottom right.
    DrawCommand back;
    back.corners[0] = {0, 0};
    back.corners[1] = {0, 1920};
    back.corners[2] = {1080, 1920};
    back.corners[3] = {1080, 0};
    back.color = Color::black();
    DrawList::frame().add(back);

    DrawCommand ramp = back;  // red at the bottom, blue at the top, of x 100..500, y 1000..1400
    // The ramp must sort after the background or it would be hidden. The two texts below share
    // sequence 2, which does no harm as they lie apart.
    ramp.key.sequence = 1;
    ramp.corners[0] = {100, 1000};
    ramp.corners[1] = {100, 1400};
    ramp.corners[2] = {500, 1400};
    ramp.corners[3] = {500, 1000};
    ramp.color = Color::white();
    // One colour for each corner, in corner order: the two bottom corners red, the two top ones
    // blue.
    ramp.cornerColors = std::array<Color, 4>{Color::red(), Color::blue(), Color::blue(), Color::red()};
    DrawList::frame().add(ramp);

    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.key.sequence = 2;
    text.label = "Heavy words";
    text.fontSize = 60;
    text.alignment = 0;
    text.color = Color::white();
    // The text hangs down and to the right from this point, so its pixels are looked for between y
    // 600 and 700.
    text.corners[0] = text.corners[2] = {100, 700};
    DrawList::frame().add(text);
    text.bold = true;
    text.corners[0] = text.corners[2] = {100, 500};
    DrawList::frame().add(text);

    ASSERT_NO_FATAL_FAILURE(shoot());
    // The ramp is 400 high: y 1010 is 2.5 percent of the way up, so red should be near 249 and
    // blue near 6. At 1390 it is the other way round, and at 1200 both are near 128.
    const SDL_Color low = at(300, 1010), high = at(300, 1390), mid = at(300, 1200);
    EXPECT_TRUE(low.r > 220 && low.b < 40) << show(low);
    EXPECT_TRUE(high.b > 220 && high.r < 40) << show(high);
    EXPECT_TRUE(mid.r > 90 && mid.r < 170 && mid.b > 90 && mid.b < 170) << "half way: " << show(mid);

    // Both bands have the same size and start below the ramp's lower edge at 1000, so the two
    // counts compare only the strokes of the same words.
    const int plain = brightIn(100, 600, 1080, 700), bold = brightIn(100, 400, 1080, 500);
    // Without a font no text is drawn and the count is zero; the test is then skipped, but the
    // colour checks above have already run.
    if (plain == 0) GTEST_SKIP() << "no font here";
    // Integer arithmetic: 1000 plain pixels ask for more than 1100 bold ones.
    EXPECT_GT(bold, plain * 11 / 10) << "bold strokes cover more pixels";
}

}  // namespace
}  // namespace engine
