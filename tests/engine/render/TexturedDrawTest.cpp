// Drawing with real textures and sprites; these come from the resources layer and build with it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// 4 x 2 pixels: top row red, green, blue, white; bottom row black.
std::shared_ptr<Texture> strip() {
    auto t = std::make_shared<Texture>(Texture::create(4, 2));
    const Color32 top[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int x = 0; x < 4; ++x) {
        // Pixel row 0 is the top of the picture, while world y grows upwards.
        t->setPixel(x, 0, top[x]);
        t->setPixel(x, 1, {0, 0, 0, 255});
    }
    return t;
}

class TexturedSpriteTest : public testing::RenderFixture {};

TEST_F(TexturedSpriteTest, SpriteRectBecomesUvAndPivotPlacesIt) {
    // The rect is in pixels and the last argument is pixels per unit, so 2 x 1 pixels become 2 x 1
    // units.
    auto sprite = Sprite::create(strip(), Rect{1, 0, 2, 1}, {0, 0}, 1);  // green and blue, pivot bottom left
    auto* r = GameObject::create("s")->addComponent<SpriteRenderer>();
    r->setSprite(sprite);
    EXPECT_EQ(r->nativeSize(), Vector2(2, 1));
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].texture, sprite->texture);
    EXPECT_TRUE(commands[0].label.empty()) << "real art has no caption";
    // The rect over the 4 x 2 texture: x 1/4, y 0/2, width 2/4, height 1/2.
    EXPECT_EQ(commands[0].uv, (Rect{0.25f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(commands[0].corners[0], Vector2(540, 960));
    // With the pivot at the bottom left the sprite starts at the origin's pixel (540, 960) and
    // spans 200 x 100 pixels.
    EXPECT_EQ(commands[0].corners[2], Vector2(740, 1060));

    r->setSprite(Sprite::placeholder("icon", {50, 300}));
    commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    // The caption is the object's name, not the "icon" given to the placeholder.
    EXPECT_EQ(commands[0].label, "s");
    // The sprite is 50 x 300 pixels around its centre: 540 - 25 = 515 and 960 - 150 = 810.
    EXPECT_EQ(commands[0].corners[0], Vector2(515, 810)) << "a placeholder sprite keeps its size";
}

TEST(TexturedWindowTest, TexturesDrawFlippedAndTinted) {
    // The last argument 0 keeps a driver that is already set. This has to precede the backend, so
    // that SDL sees it when its video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlBackendOptions options;
    options.hidden = true;
    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    try {
        auto owned = std::make_unique<SdlBackend>(options);
        // The engine takes ownership on the next line, so this plain pointer is good only while
        // the engine lives.
        backend = owned.get();
        engine = std::make_unique<Engine>(std::move(owned));
    } catch (const std::runtime_error& e) {
        // A machine that can't open a window skips the test instead of failing it.
        GTEST_SKIP() << e.what();
    }
    auto texture = strip();
    auto add = [&](float x, float y, bool flip, Color tint) {
        DrawCommand c;
        c.texture = texture;
        c.uv = {0, 0, 1, 0.5f};  // the top row
        // Flipping swaps the left and right corners and leaves uv alone, so the texture's left
        // edge is drawn at x + 400.
        float x0 = flip ? x + 400 : x, x1 = flip ? x : x + 400;
        c.corners[0] = {x0, y};
        c.corners[1] = {x0, y + 100};
        c.corners[2] = {x1, y + 100};
        c.corners[3] = {x1, y};
        c.color = tint;
        DrawList::frame().add(c);
    };
    add(100, 1500, false, Color::white());
    add(100, 1200, true, Color::white());
    add(100, 900, false, {1, 1, 1, 0.5f});
    // The quads must be in the list before this step, which draws them.
    engine->step(1.0 / 120);
    const std::string path = (std::filesystem::temp_directory_path() / "rollbound-textured.png").string();
    ASSERT_TRUE(backend->screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which the lookup below relies
    // on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    auto at = [&](float x, float y) {
        // The picture is half the size of the 1920 high design space and its rows run downwards.
        // The point (150, 1550) is row (1920 - 1550) / 2 = 185, column 75.
        const auto* p = static_cast<const Uint8*>(s->pixels) + static_cast<int>((1920 - y) / 2) * s->pitch +
                        static_cast<int>(x / 2) * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_GT(at(150, 1550).r, 200) << "red at the left";
    EXPECT_GT(at(450, 1550).b, 200) << "white at the right";
    // Blue alone would pass the check above; high green as well tells white from the blue pixel
    // next to it.
    EXPECT_GT(at(450, 1550).g, 200);
    EXPECT_GT(at(450, 1250).r, 200) << "flipped: red at the right";
    // White is also high in red, so low green is what proves the flip.
    EXPECT_LT(at(450, 1250).g, 60);
    SDL_Color half = at(150, 950);
    EXPECT_NEAR(half.r, 128, 10) << "half alpha over black";
    SDL_FreeSurface(s);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace engine
