// A busy battle frame: 2,000 sprites and 200 world texts, from the render system's commands to the window's
// present. Budget: 4 ms a frame, half of a 120 fps frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kTexts = 200;

// pixelsPerUnit of the 64-pixel art: 200 makes 0.32-unit sprites (32 of the 1080 x 1920 design pixels), so
// that 2,000 of them cover the screen about once, as a crowded battle would; 100 covers it four times.
void buildScene(bool textured, float pixelsPerUnit = 200) {
    Random::initState(7);
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setOrthographicSize(9.6f);
    std::shared_ptr<Sprite> art[8];
    for (int i = 0; i < 8; ++i) {
        auto t = std::make_shared<Texture>(Texture::create(64, 64));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                t->setPixel(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                   static_cast<std::uint8_t>(i * 30), static_cast<std::uint8_t>((x + y) % 7 ? 255 : 0)});
        art[i] = Sprite::create(t, Rect{0, 0, 64, 64}, {0.5f, 0.5f}, pixelsPerUnit);
    }
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::create("Unit " + std::to_string(i % 40));
        go->transform()->setPosition({Random::range(-5.0f, 5.0f), Random::range(-9.0f, 9.0f), 0});
        if (i % 10 == 0) go->transform()->setLocalEulerAngles({0, 0, Random::range(0.0f, 90.0f)});
        auto* r = go->addComponent<SpriteRenderer>();
        if (!textured) {
            r->setDrawMode(SpriteDrawMode::Sliced);
            r->setSize(Vector2{64, 64} / pixelsPerUnit);
        }
        r->setColor({Random::value(), Random::value(), Random::value(), 1});
        r->setSortingOrder(Random::range(-20, 20));
        r->setFlipX(i % 3 == 0);
        if (textured) r->setSprite(art[i % 8]);
    }
    for (int i = 0; i < kTexts; ++i) {
        auto* t = GameObject::create("text")->addComponent<TextMesh>();
        t->transform()->setPosition({Random::range(-5.0f, 5.0f), Random::range(-9.0f, 9.0f), 0});
        t->setText(std::to_string(Random::range(1, 999)));
        t->setFontSize(4);
        t->setSortingOrder(100);
    }
}

void useOffscreenVideoWhenNoDisplay() {
    if (!sdlDisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// state.range(0): 1 forces SDL's software renderer; range(1): 1 draws textured sprites, 0 placeholders;
// range(2): the art's pixels per unit.
void BM_DrawFrame(benchmark::State& state) {
    useOffscreenVideoWhenNoDisplay();
    SdlBackendOptions options;
    options.hidden = true;
    options.targetFrameRate = 0;
    options.softwareRenderer = state.range(0) == 1;
    auto owned = std::make_unique<SdlBackend>(options);
    SdlBackend* backend = owned.get();
    Engine engine(std::move(owned));
    buildScene(state.range(1) == 1, static_cast<float>(state.range(2)));
    for (int i = 0; i < 5; ++i) engine.step(1.0 / 120);  // warm the caches
    for (auto _ : state) engine.step(1.0 / 120);
    state.SetLabel(backend->rendererName() + (state.range(1) == 1 ? ", textured" : ", placeholders") + ", " +
                   std::to_string(64.0 / static_cast<double>(state.range(2))).substr(0, 4) + " units");
}

// Only the commands: the render system's walk, sort and mapping, with nothing drawn.
void BM_ProduceCommands(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessBackend>());
    DrawList::setEnabled(true);
    buildScene(true);
    for (auto _ : state) {
        engine.step(1.0 / 120);
        benchmark::DoNotOptimize(DrawList::frame().commands().data());
        DrawList::frame().clear();
    }
    DrawList::setEnabled(false);
}

}  // namespace

BENCHMARK(BM_DrawFrame)
    ->ArgsProduct({{0, 1}, {1, 0}, {200, 100}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProduceCommands)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
