// Glyph pictures: painted from the colour font's strike at the size asked, cached, tinted, flipped, over a
// background shape; die faces exact; panels nine-sliced; headless worlds size without painting.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/GlyphPainter.h"
#include "engine/render/PanelPainter.h"
#include "engine/render/PictureCache.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

// The shadow is off so that pixel counts and mirrored compares see the glyph alone.
GlyphPicture glyph(const char* text, int size = 96) {
    GlyphPicture p;
    p.glyphs = {text};
    p.size = size;
    p.shadow = false;
    return p;
}

// Counts pixels more than half opaque, so the faint part of a soft edge is left out.
int opaqueCount(const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.pixel(x, y).a > 128;
    return n;
}

class GlyphPictures : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies paint without
    // asking for the font again.
    void SetUp() override { ASSERT_TRUE(painter.available()) << "install " << GlyphPainter::kFontPackage; }
    GlyphPainter painter;
};

TEST_F(GlyphPictures, AGlyphIsPaintedInColourAtTheSizeAsked) {
    for (int size : {24, 96, 160}) {
        Texture t = painter.paint(glyph("🍎", size));
        ASSERT_EQ(t.width(), size);
        ASSERT_EQ(t.height(), size);
        // A loose floor of a quarter of the square, 144 of 576 pixels at size 24, rules out a
        // blank picture without fixing the glyph's outline.
        EXPECT_GT(opaqueCount(t), size * size / 4) << size;
        const Color32 centre = t.pixel(size / 2, size / 2);
        EXPECT_GT(centre.r, centre.g + 60) << "an apple is red, not a grey outline";
    }
    EXPECT_FALSE(painter.provides("\xEF\xBF\xBE"));  // U+FFFE is no glyph
    // A character the font lacks is no error for paint: it gives a texture without an opaque
    // pixel.
    EXPECT_EQ(opaqueCount(painter.paint(glyph("\xEF\xBF\xBE"))), 0);
}

TEST_F(GlyphPictures, TintMultipliesAndFlipMirrors) {
    GlyphPicture plain = glyph("🐟"), tinted = plain, flipped = plain;
    tinted.tint = {1, 0, 0, 1};
    flipped.flipX = true;
    const Texture a = painter.paint(plain), b = painter.paint(tinted), c = painter.paint(flipped);
    int checked = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // Only pixels that are all but opaque are compared, so soft edges play no part.
            if (a.pixel(x, y).a < 250) continue;
            // The tint multiplies each channel: green times 0 is 0, and red times 1 stays, give or
            // take one step of rounding.
            EXPECT_EQ(b.pixel(x, y).g, 0);
            EXPECT_NEAR(b.pixel(x, y).r, a.pixel(x, y).r, 1);
            // In a row of 96 the mirror of column x is 95 - x, so column 0 pairs with column 95.
            EXPECT_EQ(c.pixel(95 - x, y), a.pixel(x, y));
            ++checked;
        }
    // Without this, a blank picture would skip every check in the loop and pass.
    EXPECT_GT(checked, 1000);
    bool asymmetric = false;
    for (int y = 0; y < 96 && !asymmetric; ++y)
        for (int x = 0; x < 96 && !asymmetric; ++x) asymmetric = a.pixel(x, y) != a.pixel(95 - x, y);
    EXPECT_TRUE(asymmetric) << "a fish that reads the same flipped proves nothing";
}

TEST_F(GlyphPictures, BackgroundShapesCoverWhereTheyShould) {
    struct Case {
        PictureShape shape;
        float x, y;
        bool covered;
    };
    // Points are fractions of the side: 0.07 of 96 is pixel 6 and 0.5 is pixel 48. They lie near
    // the edge, where the shapes differ: circle and rounded square both leave the corner free, and
    // the shield covers the middle at 0.93 but not the side at 0.9. The None row shows that the
    // apple itself does not reach the spot used for the circle.
    const Case cases[] = {
        {PictureShape::Circle, 0.5f, 0.07f, true},         {PictureShape::Circle, 0.08f, 0.08f, false},
        {PictureShape::RoundedSquare, 0.5f, 0.07f, true},  {PictureShape::RoundedSquare, 0.09f, 0.5f, true},
        {PictureShape::RoundedSquare, 0.07f, 0.07f, false}, {PictureShape::Shield, 0.1f, 0.3f, true},
        {PictureShape::Shield, 0.5f, 0.93f, true},         {PictureShape::Shield, 0.12f, 0.9f, false},
        {PictureShape::None, 0.5f, 0.07f, false},
    };
    for (const Case& c : cases) {
        GlyphPicture p = glyph("🍎");
        p.shape = c.shape;
        p.background = {0, 0, 1, 1};
        p.outline = {0, 1, 0, 1};
        const Texture t = painter.paint(p);
        const Color32 px = t.pixel(static_cast<int>(c.x * 96), static_cast<int>(c.y * 96));
        EXPECT_EQ(px.a > 200, c.covered) << static_cast<int>(c.shape) << " at " << c.x << "," << c.y;
    }
    GlyphPicture framed = glyph("🍎");
    framed.shape = PictureShape::Circle;
    framed.background = {0, 0, 1, 1};
    framed.outline = {0, 1, 0, 1};
    const Texture t = painter.paint(framed);
    // Both points lie on the middle column: 8 pixels in is still the rim, 14 pixels in is past it.
    EXPECT_EQ(t.pixel(48, 8), (Color32{0, 255, 0, 255})) << "the rim is the outline colour";
    EXPECT_EQ(t.pixel(48, 14), (Color32{0, 0, 255, 255})) << "inside the rim, the background";
}

// Dark blobs, counted by flood fill: each face shows exactly its number of pips.
int darkBlobs(const Texture& t) {
    // One mark per pixel, row by row. Each dark pixel without a mark starts a new blob, and the
    // fill then marks all that connects to it, so the scan does not count it again.
    std::vector<char> seen(static_cast<std::size_t>(t.width() * t.height()), 0);
    // Alpha is tested as well as red, because a transparent pixel may hold a red of 0 and would
    // otherwise count as dark.
    auto dark = [&](int x, int y) { Color32 c = t.pixel(x, y); return c.a > 200 && c.r < 100; };
    int blobs = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            if (seen[y * t.width() + x] || !dark(x, y)) continue;
            ++blobs;
            // An explicit stack keeps a large blob from deepening the call stack.
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[y * t.width() + x] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                // Only the four side neighbours connect, so two blobs that touch at a corner count
                // as two.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = cx + dx, ny = cy + dy;
                    // Checked before the index is formed: an nx of -1 would otherwise land on the
                    // last pixel of the row above.
                    if (nx < 0 || ny < 0 || nx >= t.width() || ny >= t.height()) continue;
                    if (seen[ny * t.width() + nx] || !dark(nx, ny)) continue;
                    // Marked when pushed, not when popped, so a pixel enters the stack only once.
                    seen[ny * t.width() + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
        }
    return blobs;
}

TEST(DieFaces, EachFaceHasItsPipsAndNeedsNoFont) {
    GlyphPainter noFont("");
    for (int face = 1; face <= 6; ++face) {
        GlyphPicture p;
        p.pips = face;
        p.shape = PictureShape::RoundedSquare;
        p.background = Color::white();
        // The pips take the tint. 0.1 is about 26 of 255, below the limit of 100 in darkBlobs,
        // while the white background is far above it, so only pips are counted.
        p.tint = {0.1f, 0.1f, 0.1f, 1};
        p.shadow = false;
        EXPECT_EQ(darkBlobs(noFont.paint(p)), face) << face;
    }
}

TEST(Panels, EveryStyleIsANineSliceWithRoundCornersAndAFilledMiddle) {
    ASSERT_GE(PanelPainter::styles().size(), 4u);
    for (const PanelStyle& style : PanelPainter::styles()) {
        const Texture t = PanelPainter::paint(style);
        const Vector4 b = PanelPainter::border(style);
        // The border must be wider than the corner radius, so that the whole curve lies in the
        // part of a nine-slice that is not stretched.
        EXPECT_GT(b.x, static_cast<float>(style.radius)) << style.name;
        EXPECT_EQ(t.pixel(0, 0).a, 0) << style.name << ": the corner is rounded off";
        // Compared with the style's own alpha, so a translucent fill passes too.
        EXPECT_EQ(t.pixel(32, 40).a, Color32::fromColor(style.fill).a) << style.name;
        EXPECT_GT(t.pixel(32, 1).a, 200) << style.name << ": the edge is the outline";
    }
    EXPECT_FALSE(PanelPainter::find("nothing"));
}

TEST(PictureCacheTest, CachesByPictureAndSizeAndSharesTexturesBetweenSprites) {
    // The first argument turns painting on; a later test passes false and gets blank textures.
    PictureCache cache(true, GlyphPainter::findFont());
    ASSERT_TRUE(cache.fontAvailable());
    auto a = cache.glyphSprite(glyph("🍎"), "a"), b = cache.glyphSprite(glyph("🍎"), "b");
    auto big = cache.glyphSprite(glyph("🍎", 128), "c"), other = cache.glyphSprite(glyph("🍐"), "d");
    // The texture is shared but the sprite is not, since each sprite carries its own name; with
    // one shared sprite, loading b would rename a.
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_NE(a, b) << "each load is its own sprite";
    EXPECT_EQ(b->name, "b");
    EXPECT_NE(a->texture, big->texture);
    EXPECT_NE(a->texture, other->texture);
    EXPECT_EQ(big->rect, (Rect{0, 0, 128, 128}));
    // Three pictures: the apple at 96, which a and b share, the apple at 128 and the pear. The
    // count is read before the panel is asked for.
    EXPECT_EQ(cache.size(), 3u);
    auto panel = cache.panelSprite("popup", "p");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasBorder());
    EXPECT_EQ(cache.panelSprite("nothing", "q"), nullptr);
}

TEST(PictureCacheTest, PreparedOnWorkerThreadsThePicturesMatchThosePaintedOneAtATime) {
    std::vector<GlyphPicture> pictures;
    const char* glyphs[] = {"🍎", "🍐", "🐟", "🧙", "🐉", "💎", "🪙", "🎲"};
    for (int i = 0; i < 64; ++i) {
        // The glyphs repeat every eight, but the sizes run from 40 to 103, so all 64 pictures are
        // distinct and the prepared cache must hold 64.
        GlyphPicture p = glyph(glyphs[i % 8], 40 + i);
        p.shape = static_cast<PictureShape>(i % 4);
        p.shadow = i % 2 == 0;
        pictures.push_back(p);
    }
    pictures.push_back(pictures[0]);  // asked twice, painted once
    // One cache is filled ahead by prepare, the other paints as each sprite is asked for. Equal
    // pixels show that the way of painting leaves no trace in the result.
    PictureCache prepared(true, GlyphPainter::findFont()), single(true, GlyphPainter::findFont());
    prepared.prepare(pictures);
    EXPECT_EQ(prepared.size(), 64u);
    for (const GlyphPicture& p : pictures) {
        auto a = prepared.glyphSprite(p, "a"), b = single.glyphSprite(p, "b");
        ASSERT_EQ(a->texture->pixels(), b->texture->pixels()) << p.key();
    }
    EXPECT_EQ(prepared.size(), 64u) << "every later load was a look-up";
}

TEST(PictureCacheTest, WithoutPaintingPicturesAreSizedButBlank) {
    PictureCache cache(false, GlyphPainter::findFont());
    // The size comes from the picture and not from painting, so layout can rely on it in a world
    // that draws nothing.
    auto a = cache.glyphSprite(glyph("🍎", 120), "a"), b = cache.glyphSprite(glyph("🍐", 120), "b");
    EXPECT_FALSE(a->isPlaceholder());
    EXPECT_EQ(a->rect, (Rect{0, 0, 120, 120}));
    // With nothing painted, different glyphs of one size can share a single blank texture.
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(opaqueCount(*a->texture), 0);
    EXPECT_FALSE(cache.fontAvailable()) << "a world that never paints opens no font";
}

TEST(PictureCacheTest, AMissingFontGivesLabelledShapesAfterOneWarningNamingThePackage) {
    // Capturing starts before the cache is made, so the warning is counted whether it comes then
    // or at the first load.
    enginetest::LogCapture log;
    PictureCache cache(true, "/no/such/font.ttf");
    auto a = cache.glyphSprite(glyph("🍎", 80), "Apple");
    // A second picture that needs the font, loaded only to show that the warning is not repeated.
    cache.glyphSprite(glyph("🍐"), "Pear");
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->name, "Apple");
    // The placeholder keeps the size asked for, so what is laid out around it does not move.
    EXPECT_EQ(a->rect, (Rect{0, 0, 80, 80}));
    EXPECT_EQ(log.count(LogType::Warning), 1);
    EXPECT_TRUE(log.contains(GlyphPainter::kFontPackage));
    // The lack of a font is judged per picture: this cache has just given a placeholder, yet pips
    // still paint.
    GlyphPicture die;
    die.pips = 3;
    EXPECT_FALSE(cache.glyphSprite(die, "die")->isPlaceholder()) << "die faces need no font";
}

}  // namespace
}  // namespace engine
