// A busy battle frame: 2,000 sprites and 200 world texts, from the render system's commands to the window's
// present. Budget: 1.5 ms of the main thread a frame. BM_DrawFloor draws as many quads of the same sizes as
// one SDL_RenderGeometry of one atlas texture: what the window costs with no engine in front of it.
// The time reported is the main thread's own CPU time a frame (wall_ms the wall time): with a software GL
// driver the rest of the wall time is spent on its worker threads.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Runs frame() once an iteration; the iteration's time (the benchmark's real time) is the main thread's own
// CPU time, and wall_ms the wall time a frame.
template <class Frame>
void timeFrames(benchmark::State& state, Frame frame) {
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        frame();
        state.SetIterationTime(threadCpuSeconds() - start);
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    state.counters["wall_ms"] = benchmark::Counter(wall.count(), benchmark::Counter::kAvgIterations);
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

// The floor: a plain SDL program drawing as much in the same window: 2,000 tinted quads of eight 64-pixel
// pieces of art at 16 window pixels (a tenth turned, a third flipped) and 200 numbers 1 to 999 pre-rendered
// in DejaVu Sans at 20 pixels, art and texts packed in one atlas texture, every quad's corners made afresh
// each frame, all in one SDL_RenderGeometry.
struct FloorRng {
    std::uint32_t s = 7;
    float value() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * value(); }
};

struct FloorQuad {
    float cx, cy, half;
    float cos, sin;
    bool flip;
    SDL_Color tint;
    SDL_FRect uv;  // u0, v0, u1 - u0, v1 - v0 in the atlas
};

std::vector<std::uint32_t> floorArtPixels(int i) {
    std::vector<std::uint32_t> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                           static_cast<std::uint8_t>(i * 30), static_cast<std::uint8_t>((x + y) % 7 ? 255 : 0)};
            std::memcpy(&px[static_cast<std::size_t>(y * 64 + x)], bytes, 4);  // SDL_PIXELFORMAT_RGBA32
        }
    return px;
}

int openglDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) return i;
    }
    return -1;
}

void BM_DrawFloor(benchmark::State& state) {
    useOffscreenVideoWhenNoDisplay();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver turns batching off unless asked for
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!TTF_WasInit() && TTF_Init() != 0)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, openglDriver(), SDL_RENDERER_ACCELERATED) : nullptr;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    if (!renderer || !font) {
        state.SkipWithError(renderer ? TTF_GetError() : SDL_GetError());
        if (font) TTF_CloseFont(font);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    constexpr float kAtlas = 1024, kSize = 16;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    for (int i = 0; i < 8; ++i) {
        auto px = floorArtPixels(i);
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(a, SDL_BLENDMODE_NONE);
        SDL_Rect r{i * 64, 0, 64, 64};
        SDL_BlitSurface(a, nullptr, sheet, &r);
        SDL_FreeSurface(a);
    }
    FloorRng rng;
    std::vector<FloorQuad> sprites;
    for (int i = 0; i < kSprites; ++i) {
        const float x = 270 + rng.range(-5, 5) * 50, y = 480 - rng.range(-9, 9) * 50;
        const double angle = i % 10 == 0 ? rng.range(0, 90) * M_PI / 180 : 0;
        const SDL_Color tint{static_cast<Uint8>(rng.range(0, 255)), static_cast<Uint8>(rng.range(0, 255)),
                             static_cast<Uint8>(rng.range(0, 255)), 255};
        sprites.push_back({x, y, kSize / 2, static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)),
                           i % 3 == 0, tint, {static_cast<float>(i % 8) * 64 / kAtlas, 0, 64 / kAtlas, 64 / kAtlas}});
    }
    struct FloorText {
        SDL_FRect dst, uv;
    };
    std::vector<FloorText> texts;
    int penX = 0, penY = 64, rowH = 0;
    for (int i = 0; i < kTexts; ++i) {
        const std::string number = std::to_string(1 + static_cast<int>(rng.range(0, 998)));
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, number.c_str(), SDL_Color{255, 255, 255, 255});
        const float x = std::round(270 + rng.range(-5, 5) * 50), y = std::round(480 - rng.range(-9, 9) * 50);
        if (penX + surface->w > 1024) {
            penX = 0;
            penY += rowH;
            rowH = 0;
        }
        SDL_Rect r{penX, penY, surface->w, surface->h};
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, nullptr, sheet, &r);
        texts.push_back({{x, y, static_cast<float>(r.w), static_cast<float>(r.h)},
                         {r.x / kAtlas, r.y / kAtlas, r.w / kAtlas, r.h / kAtlas}});
        penX += surface->w;
        rowH = std::max(rowH, surface->h);
        SDL_FreeSurface(surface);
    }
    SDL_Texture* atlas = SDL_CreateTextureFromSurface(renderer, sheet);
    SDL_FreeSurface(sheet);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto frame = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        vertices.clear();
        indices.clear();
        for (const FloorQuad& q : sprites) {
            float u0 = q.uv.x, u1 = q.uv.x + q.uv.w;
            if (q.flip) std::swap(u0, u1);
            const float h = q.half, v1 = q.uv.y + q.uv.h;
            const float corner[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            const float uv[4][2] = {{u0, q.uv.y}, {u1, q.uv.y}, {u1, v1}, {u0, v1}};
            const int base = static_cast<int>(vertices.size());
            for (int k = 0; k < 4; ++k)
                vertices.push_back({{q.cx + q.cos * corner[k][0] - q.sin * corner[k][1], q.cy + q.sin * corner[k][0] + q.cos * corner[k][1]},
                                    q.tint, {uv[k][0], uv[k][1]}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
        const SDL_Color white{255, 255, 255, 255};
        for (const FloorText& t : texts) {
            const SDL_FRect& d = t.dst;
            const float u1 = t.uv.x + t.uv.w, v1 = t.uv.y + t.uv.h;
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{d.x, d.y}, white, {t.uv.x, t.uv.y}});
            vertices.push_back({{d.x + d.w, d.y}, white, {u1, t.uv.y}});
            vertices.push_back({{d.x + d.w, d.y + d.h}, white, {u1, v1}});
            vertices.push_back({{d.x, d.y + d.h}, white, {t.uv.x, v1}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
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
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

// At least a fifth of a second a repetition: the main thread's CPU time a frame swings with the load of the
// machine on a software GL driver, and a few frames would catch only the swing.
BENCHMARK(BM_DrawFloor)->UseManualTime()->MinTime(0.2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame)
    ->ArgsProduct({{0, 1}, {1, 0}, {200, 100}})
    ->UseManualTime()
    ->MinTime(0.2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrameMoving)->Arg(1)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProduceCommands)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
