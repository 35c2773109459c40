// Glyph pictures. BM_PaintAndCache200: rendering and caching 200 distinct glyph pictures at 96 px in a fresh
// cache, each glyph rasterised at the font's strike and scaled, over a disc with its shadow (budget: 50 ms),
// prepared together (/1) or painted one at a time as sprites are first loaded (/0).
// BM_DrawGlyphPictures draws 1,000 sprites showing those 200 pictures from the atlas; BM_DrawPlainSprites,
// the floor, draws the same sprites showing 200 plain 96-pixel textures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphPainter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kPictures = 200;
constexpr int kSprites = 1000;

std::string utf8(std::uint32_t cp) {
    std::string s;
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
}

// The first 200 pictures of the font's emoji block, each on a coloured disc.
std::vector<GlyphPicture> distinctPictures() {
    GlyphPainter probe;
    std::vector<GlyphPicture> out;
    for (std::uint32_t cp = 0x1F330; cp < 0x1FAFF && static_cast<int>(out.size()) < kPictures; ++cp) {
        const std::string glyph = utf8(cp);
        if (!probe.provides(glyph)) continue;
        GlyphPicture p;
        p.glyphs = {glyph};
        p.shape = PictureShape::Circle;
        p.background = {0.2f + 0.003f * static_cast<float>(out.size()), 0.5f, 0.8f, 1};
        p.outline = {1, 0.8f, 0.2f, 1};
        p.size = 96;
        out.push_back(p);
    }
    return out;
}

void BM_PaintAndCache200(benchmark::State& state) {
    const std::vector<GlyphPicture> pictures = distinctPictures();
    const std::string font = GlyphPainter::findFont();
    if (static_cast<int>(pictures.size()) < kPictures || font.empty()) {
        state.SkipWithError("the colour emoji font is missing");
        return;
    }
    for (auto _ : state) {
        PictureCache cache(true, font);  // fresh: no glyph rasterised yet
        if (state.range(0) == 1) cache.prepare(pictures);
        for (const GlyphPicture& p : pictures) benchmark::DoNotOptimize(cache.glyphSprite(p, "p"));
    }
    state.SetLabel(state.range(0) == 1 ? "prepared on worker threads" : "one at a time, on first use");
}

void useOffscreenVideoWhenNoDisplay() {
    if (!sdlDisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

std::shared_ptr<Sprite> plainSprite(int i) {
    auto t = std::make_shared<Texture>(Texture::create(96, 96));
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            t->setPixel(x, y, {static_cast<std::uint8_t>(x * 2 + i), static_cast<std::uint8_t>(y * 2),
                               static_cast<std::uint8_t>(i), static_cast<std::uint8_t>((x + y) % 9 ? 255 : 0)});
    return Sprite::create(t);
}

// state.range(0): 1 shows the glyph pictures, 0 the plain sprites.
void drawFrames(benchmark::State& state, bool glyphs) {
    useOffscreenVideoWhenNoDisplay();
    SdlBackendOptions options;
    options.hidden = true;
    options.targetFrameRate = 0;
    Engine engine(std::make_unique<SdlBackend>(options));
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setOrthographicSize(9.6f);
    const std::vector<GlyphPicture> pictures = distinctPictures();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < kPictures; ++i)
        sprites.push_back(glyphs && i < static_cast<int>(pictures.size())
                              ? engine.system<PictureCache>().glyphSprite(pictures[static_cast<std::size_t>(i)], "g")
                              : plainSprite(i));
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::create("s");
        go->transform()->setPosition({-5.0f + static_cast<float>(i % 25) * 0.42f, -9.0f + static_cast<float>(i / 25) * 0.45f, 0});
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(sprites[static_cast<std::size_t>(i % kPictures)]);
        r->setSortingOrder(i % 7);
    }
    for (int i = 0; i < 5; ++i) engine.step(1.0 / 120);  // uploaded into the atlas
    for (auto _ : state) engine.step(1.0 / 120);
}

void BM_DrawGlyphPictures(benchmark::State& state) { drawFrames(state, true); }
void BM_DrawPlainSprites(benchmark::State& state) { drawFrames(state, false); }

}  // namespace

BENCHMARK(BM_PaintAndCache200)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGlyphPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPlainSprites)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
