// A fixed scene of most of what the window draws (textured, turned, flipped, tinted and sliced sprites,
// placeholders and their captions, world texts with and without a gradient, a figure, particles, and a
// canvas with a mask and a faded group) must keep giving the same picture through SDL's software renderer,
// whatever is done to how the frame is built and batched. The reference was taken before drawing was
// batched through one atlas; set ROLLBOUND_WRITE_REFERENCE=1 to take it again after a deliberate change.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/SdlWindowFixture.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// Built from the source directory, so the test finds the picture, and writes it back into the
// source tree, whatever directory it is run from.
const std::filesystem::path kReference =
    std::filesystem::path(ROLLBOUND_SOURCE_DIR) / "tests/engine/render/reference/frame.png";

// Red grows with x and green with y, up to 31 * 8 = 248, so a turned, flipped or shifted sprite
// shows up in the pixels. Blue tells variants apart and fits a byte up to variant 4. Every fifth
// diagonal has alpha 90, which brings blending into the picture. Each call makes a new texture and
// sprite.
std::shared_ptr<Sprite> art(int variant) {
    auto t = std::make_shared<Texture>(Texture::create(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            t->setPixel(x, y, {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8),
                               static_cast<std::uint8_t>(variant * 60), static_cast<std::uint8_t>((x + y) % 5 ? 255 : 90)});
    return Sprite::create(t, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 32);
}

// Returns the renderer so that the caller can go on to turn, tint or slice it.
SpriteRenderer* sprite(const char* name, Vector3 at, std::shared_ptr<Sprite> picture, int order) {
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition(at);
    auto* r = go->addComponent<SpriteRenderer>();
    r->setSprite(std::move(picture));
    r->setSortingOrder(order);
    return r;
}

// The positions, sizes and colours here are part of the reference: moving anything, or adding to
// the scene, means taking the picture again.
void buildScene() {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setOrthographicSize(9.6f);

    // Twelve units in four columns and three rows, with the variations on different cycles so that
    // they mix. Unit 7, for example, stands in the last column of the second row with variant 1
    // and order 0, is turned by 210 degrees, and is tinted at half alpha. Unit 10 is both turned
    // and flipped.
    for (int i = 0; i < 12; ++i) {
        SpriteRenderer* r = sprite("Unit", {-4.0f + static_cast<float>(i % 4) * 2.6f, 6.5f - static_cast<float>(i / 4) * 1.7f, 0},
                                   art(i % 3), i % 5 - 2);
        r->transform()->setLocalScale({1.2f, 1.2f, 1});
        if (i % 3 == 1) r->transform()->setLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
        r->setFlipX(i % 4 == 2);
        if (i % 2) r->setColor({1, 0.7f, 0.5f, i % 4 == 3 ? 0.5f : 1});
    }
    std::shared_ptr<Sprite> panel = art(2);
    // The border goes on a sprite of the panel's own, so the units stay unsliced. Eight pixels on
    // each side of 32 leave a middle of 16 to stretch.
    panel->setBorder({8, 8, 8, 8});
    SpriteRenderer* sliced = sprite("Panel", {-2.5f, 0.8f, 0}, panel, 0);
    sliced->setDrawMode(SpriteDrawMode::Sliced);
    sliced->setSize({4, 1.6f});
    sprite("Crate", {2.6f, 0.8f, 0}, Sprite::placeholder("Crate", {150, 120}), 3);
    sprite("Coin", {3.2f, 1.2f, 0}, Sprite::placeholder("Coin", {90, 90}), 4)->setColor({0.95f, 0.8f, 0.2f, 1});

    // The labels read 100, 137, 174 and 211 at sizes 4 to 7, and the last one alone has a
    // gradient.
    for (int i = 0; i < 4; ++i) {
        auto* t = GameObject::create("Label")->addComponent<TextMesh>();
        t->transform()->setPosition({-3.5f + static_cast<float>(i) * 2.3f, -1.2f, 0});
        t->setText(std::to_string(100 + i * 37));
        t->setFontSize(4 + i);
        t->setSortingOrder(10);
        if (i == 3) t->setColorGradient(VertexGradient(Color::red(), Color::yellow(), Color::blue(), Color::green()));
    }

    GameObject* hero = GameObject::create("Hero");
    hero->transform()->setPosition({-2.5f, -3.6f, 0});
    auto* figure = hero->addComponent<SkeletonAnimation>();
    figure->skeletonDataAsset = "demo_hero";
    figure->color = {0.85f, 0.55f, 0.85f, 1};
    figure->state().setAnimation(0, "walk", true);

    GameObject* sparks = GameObject::create("Sparks");
    sparks->transform()->setPosition({2.5f, -4.5f, 0});
    auto* particles = sparks->addComponent<ParticleSystem>();
    particles->main.startSpeed = 1;
    particles->main.startSize = 0.3f;
    particles->main.startColor = {1, 0.6f, 0.1f, 1};
    particles->main.playOnAwake = false;
    particles->emission.rateOverTime = 20;
    particles->shape.arc = 120;
    // Runs the system 1.5 s ahead before the first frame; at 20 a second that is time for 30
    // particles, so the picture doesn't catch an empty system.
    particles->simulate(1.5f);

    GameObject* canvas = uikit::canvas();
    uikit::image(canvas, "Bar", {540, 300}, {900, 160})->setColor({0.2f, 0.25f, 0.35f, 1});
    GameObject* window = uikit::box(canvas, "Window", {540, 300}, {400, 120});
    window->addComponent<RectMask2D>();
    // The image is 600 wide in a window of 400, so the mask has something to cut off.
    uikit::image(window, "Inside", {200, 60}, {600, 60})->setColor({0.4f, 0.8f, 0.4f, 1});
    GameObject* faded = uikit::box(canvas, "Faded", {860, 300}, {160, 120});
    // The alpha is set on the group and not on the caption, so it has to reach the text through
    // its parent.
    faded->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* caption = uikit::box(faded, "Caption", {80, 60}, {160, 120})->addComponent<Text>();
    caption->setText("Roll");
    caption->setFontSize(48);
    caption->setAlignment(TextAnchor::MiddleCenter);
}

class ReferenceFrame : public testing::SdlWindowFixture {
protected:
    ReferenceFrame() : SdlWindowFixture(true) {}
};

TEST_F(ReferenceFrame, TheSceneDrawsAsItAlwaysHas) {
    buildScene();
    // Fixed steps instead of real time, so the walk and the particles are at the same moment in
    // every run.
    engine->step(1.0 / 120);
    engine->step(1.0 / 120);
    ASSERT_TRUE(backend->screenshot(shot));
    // Just the first character is looked at: unset, empty or "0" compares as usual.
    if (const char* write = std::getenv("ROLLBOUND_WRITE_REFERENCE"); write && *write == '1') {
        // copy_file doesn't create directories, so the folder has to be there first. The skip
        // afterwards keeps a writing run from passing as a comparison.
        std::filesystem::create_directories(kReference.parent_path());
        std::filesystem::copy_file(shot, kReference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written to " << kReference;
    }
    SDL_Surface* taken = IMG_Load(shot.c_str());
    SDL_Surface* reference = IMG_Load(kReference.c_str());
    ASSERT_NE(taken, nullptr) << IMG_GetError();
    ASSERT_NE(reference, nullptr) << IMG_GetError();
    // Both pictures are brought to four bytes per pixel in r, g, b, a order, whatever format the
    // PNG loader chose. The conversion returns new surfaces, so the loaded ones can be freed.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(taken, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(taken);
    SDL_FreeSurface(reference);
    // The loop below walks both pictures with the bounds of a, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int differing = 0;
    std::string first;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            // Rows are stepped by each surface's own pitch, which may be larger than the width
            // times four.
            const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            // Alpha is compared as well, though the message shows red, green and blue.
            if (std::equal(p, p + 4, q)) continue;
            if (++differing <= 5)
                first += " (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(p[0]) + "," +
                         std::to_string(p[1]) + "," + std::to_string(p[2]) + " vs " + std::to_string(q[0]) + "," +
                         std::to_string(q[1]) + "," + std::to_string(q[2]);
        }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    EXPECT_EQ(differing, 0) << "pixels unlike the reference, the first at" << first;
}

}  // namespace
}  // namespace engine
