// World drawing that carries unchanged commands over from the last frame must give exactly what drawing
// everything afresh gives, and must tell the window when the frame changed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/SdlWindowFixture.h"

namespace engine {
namespace {

// Notes, at the end of the Draw slot, whether the list reads as the last frame: what the window will use.
class SameFrameProbe : public EngineSystem {
public:
    // In this slot, after the render system, the list is complete but not yet ended. sameAsLast
    // compares the commands being built with the last frame, so it must be asked before endFrame
    // turns them into that last frame.
    static constexpr FrameSlot kSlot = FrameSlot::Draw;
    // Keeps the answer of the latest step, because by the time step returns the list has moved on.
    bool same = false;
    void tick() override { same = DrawList::frame().sameAsLast(); }
};

// A subclass draws through the general path: drawn again every frame.
class OutlinedSprite : public SpriteRenderer {};

// Red and green climb with x and y from 0 to 240 (15 * 16), which fits a byte, so no two pixels of
// a picture are alike and a flip or a shifted rect shows. The shade goes into blue and tells one
// picture from another.
std::shared_ptr<Sprite> picture(int shade) {
    auto t = std::make_shared<Texture>(Texture::create(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            t->setPixel(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                               static_cast<std::uint8_t>(shade), 255});
    return Sprite::create(t, Rect{0, 0, 16, 16}, {0.5f, 0.5f}, 16);
}

// Handles to what the cases change. The raw pointers own nothing; the objects come from
// GameObject::create and addComponent. Only spare shares ownership, which keeps that picture alive
// before any sprite uses it.
struct World {
    GameObject* camera;
    GameObject* parent;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> texts;
    // Gets no sprite, so it draws a placeholder. That drawing depends on the object's name, which
    // is why renaming it must change the frame.
    SpriteRenderer* placeholder;
    OutlinedSprite* outlined;
    std::shared_ptr<Sprite> spare;
};

World buildWorld() {
    World w;
    w.camera = GameObject::create("Main Camera");
    w.camera->setTag("MainCamera");
    w.camera->transform()->setPosition({0, 0, -10});
    w.camera->addComponent<Camera>()->setOrthographicSize(8);
    w.parent = GameObject::create("Squad");
    // No sprite shows this one until the case "another picture" gives it to sprite 8. The case
    // after that edits its rect, and is visible only because the earlier one ran first.
    w.spare = picture(200);
    auto art = picture(60);
    // Twelve sprites on a grid of four columns and three rows, in mixed states: 0, 3, 6 and 9 hang
    // under the parent, 1, 5 and 9 are turned, 0, 5 and 10 are flipped and 7 is sliced. Sprite 6,
    // for example, stands at x = 2 * 2 - 3 = 1 and y = 1 * 2 - 2 = 0.
    for (int i = 0; i < 12; ++i) {
        GameObject* go = GameObject::create("Unit " + std::to_string(i));
        if (i % 3 == 0) go->transform()->setParent(w.parent->transform());
        go->transform()->setPosition({static_cast<float>(i % 4) * 2 - 3, static_cast<float>(i / 4) * 2 - 2, 0});
        if (i % 4 == 1) go->transform()->setLocalEulerAngles({0, 0, 30});
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(art);
        // Green drops by a twentieth per sprite, down to 0.45 for the last, so each sprite has its
        // own colour and a command carried to the wrong place compares unequal.
        r->setColor({1, 1 - static_cast<float>(i) / 20, 1, 1});
        // The orders repeat 0, 1, 2 along the sprites, so the drawing order differs from the order
        // of creation.
        r->setSortingOrder(i % 3);
        r->setFlipX(i % 5 == 0);
        if (i == 7) {
            r->setDrawMode(SpriteDrawMode::Sliced);
            r->setSize({2, 1});
        }
        w.sprites.push_back(r);
    }
    for (int i = 0; i < 3; ++i) {
        auto* t = GameObject::create("Number")->addComponent<TextMesh>();
        t->transform()->setPosition({static_cast<float>(i) * 2 - 2, 4, 0});
        t->setText(std::to_string(100 + i));
        t->setSortingOrder(10);
        w.texts.push_back(t);
    }
    w.placeholder = GameObject::create("Crate")->addComponent<SpriteRenderer>();
    w.placeholder->transform()->setPosition({0, -5, 0});
    w.outlined = GameObject::create("Marker")->addComponent<OutlinedSprite>();
    w.outlined->setSprite(art);
    w.outlined->transform()->setPosition({3, 5, 0});
    return w;
}

class CarriedDrawTest : public testing::SdlWindowFixture {
protected:
    void SetUp() override {
        SdlWindowFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the engine is used.
        if (IsSkipped()) return;
        world = buildWorld();
        probe = &engine->system<SameFrameProbe>();  // after the render system: it sees the finished list
        // A first frame has no earlier one of this world to carry from; these steps let the scene
        // settle before a test starts.
        for (int i = 0; i < 3; ++i) step();
    }
    void step() { engine->step(1.0 / 60); }
    // Draws the present state with nothing carried over: orderChanged comes before the step so
    // that the renderer makes its commands again. This advances the engine by a frame. The
    // commands are returned by value, since the next step replaces the list's last frame.
    std::vector<DrawCommand> frameDrawnAfresh() {
        RenderSystem::orderChanged();
        step();
        return DrawList::frame().lastFrame();
    }

    World world;
    SameFrameProbe* probe = nullptr;
};

TEST_F(CarriedDrawTest, EachChangeDrawsWhatAFreshFrameDraws) {
    struct Case {
        const char* what;
        std::function<void(World&)> change;
        bool visible;
    };
    // The cases run in order on one world and their changes add up. The flag visible says whether
    // the frame must differ from the one before; setting a colour to its present value must not
    // count as a change.
    const Case cases[] = {
        {"nothing", [](World&) {}, false},
        {"a colour set to what it was", [](World& w) { w.sprites[2]->setColor(w.sprites[2]->color()); }, false},
        {"a sprite moved", [](World& w) { w.sprites[1]->transform()->translate({0.5f, 0, 0}); }, true},
        {"a parent moved", [](World& w) { w.parent->transform()->translate({0, 0.25f, 0}); }, true},
        {"a parent turned", [](World& w) { w.parent->transform()->setLocalEulerAngles({0, 0, 10}); }, true},
        {"a sprite scaled", [](World& w) { w.sprites[4]->transform()->setLocalScale({2, 2, 1}); }, true},
        {"a recolour", [](World& w) { w.sprites[5]->setColor({0.2f, 0.9f, 0.3f, 1}); }, true},
        {"a flip", [](World& w) { w.sprites[6]->setFlipY(true); }, true},
        {"another picture", [](World& w) { w.sprites[8]->setSprite(w.spare); }, true},
        {"the picture's rect edited in place", [](World& w) { w.spare->rect = Rect{0, 0, 8, 8}; }, true},
        {"a sliced size", [](World& w) { w.sprites[7]->setSize({3, 1}); }, true},
        {"a material colour", [](World& w) { w.sprites[9]->material()->setColor({0.5f, 0.5f, 1, 1}); }, true},
        {"a text", [](World& w) { w.texts[1]->setText("7"); }, true},
        {"a text colour", [](World& w) { w.texts[2]->setColor({1, 0, 0, 1}); }, true},
        {"a text moved", [](World& w) { w.texts[0]->transform()->translate({0, -1, 0}); }, true},
        {"a placeholder renamed", [](World& w) { w.placeholder->gameObject()->setName("Barrel"); }, true},
        {"the general path moved", [](World& w) { w.outlined->transform()->translate({-1, 0, 0}); }, true},
        {"a sprite off screen", [](World& w) { w.sprites[10]->transform()->setPosition({40, 0, 0}); }, true},
        {"a sprite faded out", [](World& w) { w.sprites[11]->setColor({1, 1, 1, 0}); }, true},
        {"a sorting order", [](World& w) { w.sprites[3]->setSortingOrder(-4); }, true},
        {"a renderer disabled", [](World& w) { w.sprites[0]->setEnabled(false); }, true},
        {"the camera moved", [](World& w) { w.camera->transform()->translate({0.5f, 0, 0}); }, true},
        {"the background", [](World& w) { w.camera->getComponent<Camera>()->setBackgroundColor({0, 0, 0, 1}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settles what the case before left behind, so that a difference seen after the change
        // comes from that change alone.
        step();  // a frame carried over whole
        ASSERT_TRUE(probe->same) << "a still frame reads as the last one";
        c.change(world);
        step();
        EXPECT_EQ(probe->same, !c.visible);
        // Must be a copy taken now: frameDrawnAfresh steps again and replaces lastFrame. Comparing
        // the vectors checks the order of the commands as well as their contents.
        const std::vector<DrawCommand> carried = DrawList::frame().lastFrame();
        EXPECT_EQ(carried, frameDrawnAfresh());
    }
}

TEST_F(CarriedDrawTest, CommandsAheadOfTheWorldShiftItAndTheFrameCountsAsChanged) {
    step();
    ASSERT_TRUE(probe->same);
    // Added between two steps, this becomes the first command of the next frame, so the world's
    // command from index 0 now lands at index 1, and so on.
    DrawList::frame().add(DrawCommand{});  // another producer's, ahead of the world this time
    step();
    EXPECT_FALSE(probe->same);
    const std::vector<DrawCommand> carried = DrawList::frame().lastFrame();
    // The fresh frame needs the same leading command, or the two lists would differ by that alone.
    DrawList::frame().add(DrawCommand{});
    EXPECT_EQ(carried, frameDrawnAfresh());
    // The frame before had the extra command and this one does not, so they differ once more. Only
    // the step after this compares two frames alike.
    step();
    EXPECT_FALSE(probe->same) << "the command ahead is gone again";
    step();
    EXPECT_TRUE(probe->same);
}

// The window's pixels after a carried frame and after a fresh one, read back the same way.
std::vector<std::uint8_t> pixelsOf(const std::string& path) {
    // Stays empty if the file cannot be loaded or converted. The caller asserts that it is not
    // empty, since two failed reads would otherwise compare equal.
    std::vector<std::uint8_t> out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return out;
    // Both images are brought to one layout, four bytes per pixel, whatever format the file loads
    // in. The conversion makes a new surface, so the loaded one can be freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return out;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are taken one by one because pitch can be larger than w * 4, and the padding must
        // stay out of the compare.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST_F(CarriedDrawTest, ACarriedFrameLooksLikeAFreshOnePixelForPixel) {
    // Only three objects change, so the frame mixes new commands with carried ones.
    world.sprites[1]->transform()->translate({0.5f, 0.5f, 0});
    world.sprites[5]->setColor({0.2f, 0.9f, 0.3f, 1});
    world.texts[1]->setText("42");
    step();
    ASSERT_TRUE(backend->screenshot(shot));
    // Read into memory now, because the second screenshot is written to the same path.
    const std::vector<std::uint8_t> carried = pixelsOf(shot);
    // Called for its step alone: it leaves the fresh frame in the window, and the returned
    // commands are not needed.
    frameDrawnAfresh();
    ASSERT_TRUE(backend->screenshot(shot));
    const std::vector<std::uint8_t> fresh = pixelsOf(shot);
    ASSERT_FALSE(carried.empty());
    EXPECT_TRUE(carried == fresh) << "the carried frame differs from the fresh one";
}

}  // namespace
}  // namespace engine
