// A busy battle frame: 2,000 sprites and 200 world texts, from the render system's commands to the window's
// present. Budget: 1.5 ms of the main thread a frame. BM_SingleBatchFloor draws the same quads as one
// SDL_RenderGeometry of one atlas texture: what the window costs with no engine in front of it.
// main_cpu_ms is the main thread's own CPU time a frame; with a software GL driver the rest of the wall
// time is spent on its worker threads.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
// sprites, when given, receives the sprites' transforms.
void buildScene(bool textured, float pixelsPerUnit = 200, std::vector<Transform*>* sprites = nullptr) {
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
        if (sprites) sprites->push_back(go->transform());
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

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs frame() once an iteration and reports the main thread's CPU milliseconds a frame.
template <class Frame>
void timeFrames(benchmark::State& state, Frame frame) {
    const double start = threadCpuSeconds();
    for (auto _ : state) frame();
    state.counters["main_cpu_ms"] =
        benchmark::Counter((threadCpuSeconds() - start) * 1000, benchmark::Counter::kAvgIterations);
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
    timeFrames(state, [&] { engine.step(1.0 / 120); });
    state.SetLabel(backend->rendererName() + (state.range(1) == 1 ? ", textured" : ", placeholders") + ", " +
                   std::to_string(64.0 / static_cast<double>(state.range(2))).substr(0, 4) + " units");
}

// The textured scene with state.range(0) of its sprites moving every frame: the rest carry their commands
// over, and the window draws the changed frame in full.
void BM_DrawFrameMoving(benchmark::State& state) {
    useOffscreenVideoWhenNoDisplay();
    SdlBackendOptions options;
    options.hidden = true;
    options.targetFrameRate = 0;
    Engine engine(std::make_unique<SdlBackend>(options));
    std::vector<Transform*> moving;
    buildScene(true, 200, &moving);
    moving.resize(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < 5; ++i) engine.step(1.0 / 120);
    float step = 0.01f;
    timeFrames(state, [&] {
        step = -step;  // back and forth, so that nothing leaves the screen
        for (Transform* t : moving) t->translate({step, 0, 0});
        engine.step(1.0 / 120);
    });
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

// The quads of the textured scene's frame (window pixels): sprites show one of eight 64-pixel cells of one
// atlas, as the scene's eight pictures do, and texts a number-sized cell each.
std::vector<SDL_Vertex> floorQuads(std::vector<int>& indices) {
    Engine engine(std::make_unique<HeadlessBackend>());
    DrawList::setEnabled(true);
    buildScene(true);
    DrawList::frame().clear();
    engine.step(1.0 / 120);
    std::vector<SDL_Vertex> vertices;
    int cell = 0;
    for (const DrawCommand& c : DrawList::frame().commands()) {
        if (c.kind != DrawCommand::Kind::Quad && c.kind != DrawCommand::Kind::Text) continue;
        Vector2 p[4];
        for (int i = 0; i < 4; ++i) p[i] = c.corners[i];
        if (c.kind == DrawCommand::Kind::Text) {  // a box about the size of a three-digit number
            const Vector2 at = c.corners[0];
            p[0] = at + Vector2{-33, -22};
            p[1] = at + Vector2{-33, 22};
            p[2] = at + Vector2{33, 22};
            p[3] = at + Vector2{33, -22};
        }
        const bool text = c.kind == DrawCommand::Kind::Text;
        const int at = text ? 8 + cell++ : static_cast<int>(vertices.size() / 4) % 8;
        const float u = static_cast<float>(at % 32) / 32, v = static_cast<float>(at / 32 % 32) / 32;
        const float du = 1.0f / 32, dv = text ? du * 22 / 64 : du;
        const SDL_FPoint uv[4] = {{u, v + dv}, {u, v}, {u + du, v}, {u + du, v + dv}};
        const Color32 q = Color32::fromColor(c.color);
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i)
            vertices.push_back({{p[i].x / 2, (1920 - p[i].y) / 2}, {q.r, q.g, q.b, q.a}, uv[i]});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    DrawList::setEnabled(false);
    return vertices;
}

// The floor: the same window, one atlas texture and one SDL_RenderGeometry of all the frame's quads.
void BM_SingleBatchFloor(benchmark::State& state) {
    useOffscreenVideoWhenNoDisplay();
    std::vector<int> indices;
    const std::vector<SDL_Vertex> vertices = floorQuads(indices);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_Texture* atlas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2048, 2048);
    std::vector<std::uint8_t> pixels(2048 * 2048 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    SDL_UpdateTexture(atlas, nullptr, pixels.data(), 2048 * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto frame = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, atlas, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
    };
    for (int i = 0; i < 5; ++i) frame();
    timeFrames(state, frame);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(std::string(info.name ? info.name : "unknown") + ", " + std::to_string(vertices.size() / 4) +
                   " quads");
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

BENCHMARK(BM_SingleBatchFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame)
    ->ArgsProduct({{0, 1}, {1, 0}, {200, 100}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrameMoving)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProduceCommands)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
