/*
 * Checks how a sprite is cut into quads: by its border when sliced, by repetition when tiled, and
 * by the material's offset when simple. Most tests set up a SpriteRenderer, take the commands of
 * one drawFrame() and compare them, piece by piece, with a Grid of expected screen edges and
 * texture ranges. Throughout, one unit is 100 screen pixels and the world's origin lies at (540,
 * 960). The tile limit is tested on SpriteMesh directly, and the border's validation on Sprite
 * alone, with no frame drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// A 10 x 10 pixel sprite, 10 pixels a unit (so 100 screen pixels a unit make one texel ten pixels), pivot at
// its bottom left, with the border left 2, bottom 3, right 4, top 1.
std::shared_ptr<Sprite> framed() {
    auto sprite = Sprite::create(std::make_shared<Texture>(Texture::create(10, 10)), Rect{0, 0, 10, 10}, {0, 0}, 10);
    // The order is left, bottom, right, top, in texture pixels. At 10 pixels a unit the left
    // border of 2 is 0.2 units, or 20 screen pixels.
    sprite->setBorder({2, 3, 4, 1});
    return sprite;
}

class SlicedSpriteTest : public testing::RenderFixture {
protected:
    // The pieces of a grid, bottom row first: column edges in screen x, row edges in screen y (bottom up), and
    // the texture's u from left to right of each column and v from bottom to top of each row (v runs down
    // the texture).
    struct Grid {
        // Edges outnumber pieces by one: four x edges make three columns, with one u range for
        // each column and one v range for each row.
        std::vector<float> x, y;
        std::vector<std::array<float, 2>> u, v;
    };
    static void expectGrid(const std::vector<DrawCommand>& commands, const Grid& g, const std::string& what) {
        const std::size_t cols = g.x.size() - 1, rows = g.y.size() - 1;
        // The count is asserted first because the loop indexes the commands by the grid's size. A
        // failure leaves only this helper, so the caller's next case still runs.
        ASSERT_EQ(commands.size(), cols * rows) << what;
        for (std::size_t row = 0; row < rows; ++row)
            for (std::size_t col = 0; col < cols; ++col) {
                // Pieces run row by row from the bottom: in a grid of three columns, column 2 of
                // row 1 is command 5.
                const DrawCommand& c = commands[row * cols + col];
                const std::string at = what + ", piece " + std::to_string(col) + "," + std::to_string(row);
                EXPECT_NEAR(c.corners[0].x, g.x[col], 1e-3f) << at;
                EXPECT_NEAR(c.corners[0].y, g.y[row], 1e-3f) << at;
                EXPECT_NEAR(c.corners[2].x, g.x[col + 1], 1e-3f) << at;
                EXPECT_NEAR(c.corners[2].y, g.y[row + 1], 1e-3f) << at;
                EXPECT_NEAR(c.uv.x, g.u[col][0], 1e-5f) << at;
                EXPECT_NEAR(c.uv.x + c.uv.width, g.u[col][1], 1e-5f) << at;
                // The rectangle's y is its smaller v, the top of the piece, while the grid lists
                // bottom before top. A bottom row of {1, 0.7} therefore expects y 0.7 and height
                // 0.3.
                EXPECT_NEAR(c.uv.y, g.v[row][1], 1e-5f) << at;
                EXPECT_NEAR(c.uv.y + c.uv.height, g.v[row][0], 1e-5f) << at;
                // Every piece must carry the renderer's colour, so a test that uses this helper
                // has to set exactly this one.
                EXPECT_EQ(c.color, (Color{1, 0.5f, 0.25f, 1})) << at;
            }
    }
};

TEST_F(SlicedSpriteTest, BordersKeepTheirSizeAndShrinkTogetherWhenTheyDoNotFit) {
    struct Case {
        const char* what;
        Vector2 size;
        Grid grid;
    };
    // In the second case the width of 0.3 gives 30 pixels for borders of 20 + 40, so both halve to
    // 10 and 20; the height of 20 for 30 + 10 gives 15 and 5. The u and v ranges stay those of the
    // full borders: the picture is squeezed, not cropped. A middle of no width or height yields no
    // piece, which leaves four pieces there and six in the third case.
    const Case cases[] = {
        {"large: corners 20 x 30 .. 40 x 10 pixels, the middle stretched",
         {3, 2},
         {{540, 560, 800, 840}, {960, 990, 1150, 1160}, {{0, 0.2f}, {0.2f, 0.6f}, {0.6f, 1}}, {{1, 0.7f}, {0.7f, 0.1f}, {0.1f, 0}}}},
        {"narrower and lower than the borders: each axis shrinks its two borders by half, no middle",
         {0.3f, 0.2f},
         {{540, 550, 570}, {960, 975, 980}, {{0, 0.2f}, {0.6f, 1}}, {{1, 0.7f}, {0.1f, 0}}}},
        {"as wide as the borders only: no middle column",
         {0.6f, 2},
         {{540, 560, 600}, {960, 990, 1150, 1160}, {{0, 0.2f}, {0.6f, 1}}, {{1, 0.7f}, {0.7f, 0.1f}, {0.1f, 0}}}},
    };
    GameObject* go = GameObject::create("bar");
    auto* r = go->addComponent<SpriteRenderer>();
    r->setSprite(framed());
    r->setColor({1, 0.5f, 0.25f, 1});
    r->setDrawMode(SpriteDrawMode::Sliced);
    for (const Case& c : cases) {
        r->setSize(c.size);
        expectGrid(drawFrame(), c.grid, c.what);
    }
    // The u at the middle's edges must follow the sprite's rectangle inside a larger texture too.
    auto inAtlas = Sprite::create(std::make_shared<Texture>(Texture::create(20, 10)), Rect{10, 0, 10, 10}, {0, 0}, 10);
    inAtlas->setBorder({2, 3, 4, 1});
    r->setSprite(inAtlas);
    r->setSize({3, 2});
    // The sprite starts at pixel 10 of 20, so its left border ends at u 12 / 20 = 0.6 and its
    // right one starts at 16 / 20 = 0.8. The screen edges and v match the first case, since the
    // size and the texture's height are the same.
    expectGrid(drawFrame(),
               {{540, 560, 800, 840}, {960, 990, 1150, 1160}, {{0.5f, 0.6f}, {0.6f, 0.8f}, {0.8f, 1}},
                {{1, 0.7f}, {0.7f, 0.1f}, {0.1f, 0}}},
               "in the right half of a texture");
}

TEST_F(SlicedSpriteTest, TiledRepeatsTheMiddleAndSimpleIgnoresTheBorder) {
    GameObject* go = GameObject::create("floor");
    auto* r = go->addComponent<SpriteRenderer>();
    auto plain = Sprite::create(std::make_shared<Texture>(Texture::create(10, 10)), Rect{0, 0, 10, 10}, {0, 0}, 10);
    r->setSprite(plain);
    r->setDrawMode(SpriteDrawMode::Tiled);
    // Tiles are one unit wide and start at the left edge, so 2.5 units give x edges 540, 640, 740
    // and 790. The last tile is cut rather than squeezed, hence half the u range.
    r->setSize({2.5f, 1});
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 3u) << "two whole tiles and a half";
    EXPECT_NEAR(commands[2].corners[0].x, 740, 1e-3f);
    EXPECT_NEAR(commands[2].corners[2].x, 790, 1e-3f);
    EXPECT_NEAR(commands[2].uv.width, 0.5f, 1e-6f) << "the last tile shows the left half of the picture";
    for (const DrawCommand& c : commands) EXPECT_NEAR(c.corners[2].y - c.corners[0].y, 100, 1e-3f);

    // One-unit tiles over a length of 1000 would need 1000 pieces. The height of 1 makes a single
    // row, so the total equals the limit for one axis.
    EXPECT_EQ(SpriteMesh::sliced({0, 0, 1000, 1}, {0, 0, 1, 1}, {1, 1}, {}, true).size(),
              static_cast<std::size_t>(SpriteMesh::kMaxTilesPerAxis))
        << "a long run stretches its tiles rather than drawing thousands";

    r->setSprite(framed());
    r->setDrawMode(SpriteDrawMode::Simple);
    commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    // The same bordered sprite now comes out as one quad showing the whole texture.
    EXPECT_EQ(commands[0].uv, (Rect{0, 0, 1, 1}));
}

TEST_F(SlicedSpriteTest, MaterialOffsetScrollsASimplePictureAndWrapsItRound) {
    // One unit square at 540..640 x 960..1060; the offset says which point of the picture sits at its bottom left.
    struct Case {
        const char* what;
        Vector2 offset;
        Grid grid;
    };
    // An offset of 0.25 starts the picture at u 0.25: the remaining three quarters fill 75 pixels,
    // 540 to 615, and the first quarter fills the last 25. Only the fraction counts, taken
    // upwards: 1.25 and -0.75 both become 0.25, while -2 and 3 become 0 and cut nothing.
    const Case cases[] = {
        {"no offset: the picture whole", {0, 0}, {{540, 640}, {960, 1060}, {{0, 1}}, {{1, 0}}}},
        {"a quarter to the right: the picture's left quarter comes round on the right",
         {0.25f, 0},
         {{540, 615, 640}, {960, 1060}, {{0.25f, 1}, {0, 0.25f}}, {{1, 0}}}},
        {"half up: the picture's lower half comes round on top",
         {0, 0.5f},
         {{540, 640}, {960, 1010, 1060}, {{0, 1}}, {{0.5f, 0}, {1, 0.5f}}}},
        {"whole turns and negative shifts wrap to the same quarter",
         {1.25f, -0.75f},
         {{540, 615, 640}, {960, 1035, 1060}, {{0.25f, 1}, {0, 0.25f}}, {{0.75f, 0}, {1, 0.75f}}}},
        {"a whole picture's shift is no shift", {-2, 3}, {{540, 640}, {960, 1060}, {{0, 1}}, {{1, 0}}}},
    };
    GameObject* go = GameObject::create("water");
    auto* r = go->addComponent<SpriteRenderer>();
    r->setSprite(Sprite::create(std::make_shared<Texture>(Texture::create(10, 10)), Rect{0, 0, 10, 10}, {0, 0}, 10));
    r->setColor({1, 0.5f, 0.25f, 1});
    for (const Case& c : cases) {
        r->material()->setMainTextureOffset(c.offset);
        expectGrid(drawFrame(), c.grid, c.what);
    }

    // Sliced and tiled pictures keep their own layout.
    r->material()->setMainTextureOffset({0.25f, 0});
    r->setDrawMode(SpriteDrawMode::Tiled);
    r->setSize({2, 1});
    // Two whole tiles and no extra cuts: the quarter offset set above does not split them.
    EXPECT_EQ(drawFrame().size(), 2u);
}

TEST(SpriteBorderTest, RefusesBordersThatDoNotFit) {
    auto sprite = Sprite::create(std::make_shared<Texture>(Texture::create(10, 8)));
    EXPECT_FALSE(sprite->hasBorder()) << "none by default";
    // In turn: a negative side, a NaN (which a plain test for less than zero would let through),
    // left and right of 6 + 5 = 11 in a width of 10, and bottom and top of 4 + 5 = 9 in a height
    // of 8.
    const Vector4 bad[] = {{-1, 0, 0, 0}, {0, 0, 0, std::nanf("")}, {6, 0, 5, 0}, {0, 4, 0, 5}};
    for (Vector4 b : bad) EXPECT_THROW(sprite->setBorder(b), std::invalid_argument);
    EXPECT_FALSE(sprite->hasBorder()) << "a refused border leaves the old one";
    // The limit itself is allowed: 5 + 5 fills the width of 10 and 4 + 4 the height of 8.
    sprite->setBorder({5, 4, 5, 4});
    EXPECT_EQ(sprite->border, (Vector4{5, 4, 5, 4})) << "borders may meet";
}

}  // namespace
}  // namespace engine
