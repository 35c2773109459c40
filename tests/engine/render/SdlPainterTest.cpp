// The painter keeps a frame's SDL calls and makes them again for an unchanged frame, but only while what
// they show still stands: drawn into a software surface, so no window is needed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Red carries the shade, and green flips between 0 and 255 with the parity of x + y, so checkers
// of two shades differ in every pixel yet share one pattern.
std::shared_ptr<Texture> checker(std::uint8_t shade) {
    auto t = std::make_shared<Texture>(Texture::create(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->setPixel(x, y, {shade, static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0), 80, 255});
    return t;
}

class SdlPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion leaves SetUp early and skips the test body, but TearDown still runs,
        // which is why it checks the two raw pointers before freeing them.
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        // A tenth of the 1080 x 1920 logical screen in each direction, so a logical x of 300 lands
        // on column 30.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        atlas_ = std::make_unique<SdlAtlas>(renderer_, 256, 2);
        textures_ = std::make_unique<SdlTextureCache>(renderer_, *atlas_);
        texts_ = std::make_unique<SdlTextCache>(renderer_, *atlas_, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        painter_ = std::make_unique<SdlPainter>(renderer_, *atlas_, *textures_, *texts_);
        painter_->setViewport(SdlViewport::fit(1080, 1920, 108, 192));
    }
    void TearDown() override {
        // Taken down in the reverse of construction: the painter was built from the caches and the
        // atlas, and they were built on the renderer. The surface goes after the renderer, because
        // the software renderer draws into its memory.
        painter_.reset();
        texts_.reset();
        textures_.reset();
        atlas_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        TTF_Quit();
    }

    // A turned textured quad, a flat one and a text: triangles all, as on a GPU.
    std::vector<DrawCommand> frame() {
        DrawCommand textured;
        textured.texture = texture_;
        textured.corners[0] = {300, 200};
        textured.corners[1] = {100, 700};
        textured.corners[2] = {600, 900};
        textured.corners[3] = {800, 400};
        DrawCommand flat;
        flat.corners[0] = {100, 1200};
        flat.corners[1] = {100, 1700};
        flat.corners[2] = {900, 1700};
        flat.corners[3] = {900, 1200};
        flat.color = {0.9f, 0.4f, 0.1f, 0.7f};
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.label = "42";
        text.fontSize = 200;
        text.corners[0] = text.corners[2] = {540, 1450};
        return {textured, flat, text};
    }
    // The commands and their order are kept in members, so they are still alive when a later
    // repaint runs. The order is simply 0, 1, 2: drawn as listed.
    std::vector<std::uint8_t> paint() {
        commands_ = frame();
        order_.resize(commands_.size());
        std::iota(order_.begin(), order_.end(), 0u);
        clear();
        painter_->paint(commands_, order_);
        return pixels();
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    std::vector<std::uint8_t> pixels() {
        // SDL may queue draw calls; without the flush the surface could still lack the last of
        // them when it is read.
        SDL_RenderFlush(renderer_);
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels);
        // Copies whole rows by pitch, so the result is a snapshot that later drawing cannot alter.
        return {p, p + surface_->pitch * surface_->h};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlAtlas> atlas_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlPainter> painter_;
    std::shared_ptr<Texture> texture_ = checker(200);
    std::vector<DrawCommand> commands_;
    std::vector<std::uint32_t> order_;
};

TEST_F(SdlPainterTest, AnUnchangedFrameIsDrawnAgainTheSame) {
    const std::vector<std::uint8_t> painted = paint();
    EXPECT_NE(painted, std::vector<std::uint8_t>(painted.size(), 0)) << "something was drawn";
    // The second round shows that a repaint does not use up the kept calls. Clearing first means
    // that matching pixels can only come from the repaint itself.
    for (int i = 0; i < 2; ++i) {
        clear();
        ASSERT_TRUE(painter_->repaint(painter_->viewport()));
        EXPECT_EQ(pixels(), painted);
    }
}

TEST_F(SdlPainterTest, KeptCallsAreRefusedOnceWhatTheyShowHasChanged) {
    // Each part starts with a fresh paint, so the refusal that follows can come only from the one
    // change made after it.
    paint();
    SdlViewport moved = painter_->viewport();
    moved.offsetX += 1;
    EXPECT_FALSE(painter_->repaint(moved)) << "another viewport";

    paint();
    *texture_ = std::move(*checker(40));  // a new pixel buffer in the same texture object
    // The drawn commands hold this same texture object, so comparing its address alone would not
    // notice the change.
    EXPECT_FALSE(painter_->repaint(painter_->viewport())) << "a texture's pixels replaced";

    paint();
    atlas_->clear();
    EXPECT_FALSE(painter_->repaint(painter_->viewport())) << "the atlas started afresh";

    painter_->setPreferBlits(true);  // the flat quad is upright: a fill, which is not kept
    paint();
    // One call that is not kept is enough to refuse the whole frame, since a repaint without it
    // would lose the flat quad.
    EXPECT_FALSE(painter_->repaint(painter_->viewport()));
}

}  // namespace
}  // namespace engine
