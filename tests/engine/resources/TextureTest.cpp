/*
 * Checks how Texture stores pixels, decodes PNG and JPEG and encodes PNG, then how Sprite
 * describes a region of a texture. Most input images come from makeImage and a pixel function, so
 * the expected colours are known beforehand. Pixels are four bytes each, red, green, blue and
 * alpha, row after row from (0, 0). A successful loadImage replaces size and pixels together, and
 * a failed one must change neither.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestImages.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace engine::testing_support;

namespace {

// Distinct in every channel and position, so a swapped channel or a flipped row shows.
Color32 patternAt(int x, int y) {
    // Stays within a byte for the 3 by 2 images used here: (2, 1) gives 90, 80, 90, 115. At x = 4
    // the alpha would be negative and wrap round.
    return {static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(60 * y + 20),
            static_cast<std::uint8_t>(200 - 30 * x - 50 * y), static_cast<std::uint8_t>(255 - 70 * x)};
}

void expectNear(Color32 actual, Color32 expected, int tolerance) {
    // The channels widen to int before the subtraction, so a negative difference reaches abs
    // intact. The casts make the message print numbers instead of characters.
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << int(actual.r) << " vs " << int(expected.r);
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << int(actual.g) << " vs " << int(expected.g);
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << int(actual.b) << " vs " << int(expected.b);
    // Alpha gets no tolerance: JPEG stores none, so a decoded pixel has to be fully opaque.
    EXPECT_EQ(actual.a, expected.a);
}

}  // namespace

TEST(Texture, CreateGivesTransparentPixelsOfTheAskedSize) {
    Texture texture = Texture::create(8, 5);
    EXPECT_EQ(texture.width(), 8);
    EXPECT_EQ(texture.height(), 5);
    EXPECT_EQ(texture.pixels().size(), 8u * 5u * 4u);
    EXPECT_EQ(texture.pixel(7, 4), (Color32{0, 0, 0, 0}));

    texture.setPixel(7, 4, {1, 2, 3, 4});
    EXPECT_EQ(texture.pixel(7, 4), (Color32{1, 2, 3, 4}));
    // The blue byte of (7, 4): 4 rows of 8 plus 7 is pixel 39, which starts at byte 156, and blue
    // is two further on at 158.
    EXPECT_EQ(texture.pixels()[(4 * 8 + 7) * 4 + 2], 3);
}

// Each case spoils one side and leaves the other valid, so width and height must both be checked,
// at the low end and at the high end.
TEST(Texture, CreateRefusesSizesOutsideTheLimits) {
    const std::pair<int, int> sizes[] = {{0, 8}, {8, 0}, {-1, 8}, {Texture::maxSize + 1, 1}, {1, Texture::maxSize + 1}};
    for (auto [w, h] : sizes) EXPECT_THROW(Texture::create(w, h), std::invalid_argument) << w << " x " << h;
}

// Coordinates run from 0 to 3 here. Without a check on x itself, (4, 0) would quietly reach the
// pixel stored for (0, 1).
TEST(Texture, PixelAccessOutsideTheTextureThrows) {
    Texture texture = Texture::create(4, 4);
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 4}};
    for (auto [x, y] : outside) {
        EXPECT_THROW(texture.pixel(x, y), std::out_of_range);
        EXPECT_THROW(texture.setPixel(x, y, {}), std::out_of_range);
    }
}

TEST(Texture, DecodesPngExactlyAndTakesItsSize) {
    auto png = makeImage(ImageFormat::Png, 3, 2, patternAt);
    // Starts at another size, so the test shows that the image's own size is taken over.
    Texture texture = Texture::create(8, 8);
    ASSERT_TRUE(texture.loadImage(png));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    ASSERT_EQ(texture.pixels().size(), 3u * 2u * 4u);
    // The alpha falls to 115 at x = 2, so exact equality also shows that colours are not
    // multiplied by their alpha.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(texture.pixel(x, y), patternAt(x, y)) << x << ", " << y;
}

TEST(Texture, DecodesJpegCloselyAndOpaque) {
    // Halves on a 16-pixel boundary keep the colours clear of chroma blocks that straddle them.
    const Color32 red{220, 30, 30, 255}, blue{20, 40, 210, 255};
    auto jpeg = makeImage(ImageFormat::Jpeg, 32, 16, [&](int x, int) { return x < 16 ? red : blue; });
    Texture texture = Texture::create(8, 8);
    ASSERT_TRUE(texture.loadImage(jpeg));
    EXPECT_EQ(texture.width(), 32);
    EXPECT_EQ(texture.height(), 16);
    // Columns 3 and 28 lie well inside their halves, and 12 steps of tolerance leave room for
    // JPEG's loss.
    expectNear(texture.pixel(3, 8), red, 12);
    expectNear(texture.pixel(28, 8), blue, 12);
}

TEST(Texture, RefusesBytesThatAreNoPngOrJpegAndStaysUnchanged) {
    auto png = makeImage(ImageFormat::Png, 4, 4, solid({9, 9, 9, 255}));
    std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + static_cast<long>(png.size() / 2));

    // A PNG header that claims 100000 × 100000 pixels, and a JPEG frame header that claims 10000 × 10000.
    std::vector<std::uint8_t> hugePng(png.begin(), png.end());
    // A PNG holds its width as four big-endian bytes from offset 16 and its height from offset 20.
    // 00 01 86 A0 is 65536 + 34464 = 100000.
    hugePng[16] = 0, hugePng[17] = 0x01, hugePng[18] = 0x86, hugePng[19] = 0xA0;
    hugePng[20] = 0, hugePng[21] = 0x01, hugePng[22] = 0x86, hugePng[23] = 0xA0;
    std::vector<std::uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x27, 0x10, 0x27, 0x10, 0x03,
                                          0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};

    // Unlike the altered header above, this is a complete, well-formed image, so only the size
    // limit can refuse it.
    auto widePng = makeImage(ImageFormat::Png, Texture::maxSize + 1, 1, solid({9, 9, 9, 255}));

    // An uncompressed 1 × 1 TGA: SDL_image would decode it, but the game ships PNG and JPEG only.
    std::vector<std::uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 32, 8, 10, 20, 30, 255};

    std::vector<std::uint8_t> noise(300);
    // A fixed formula gives the same bytes on every run, so a failure can be repeated.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>((i * 7919u + 13u) % 251u);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"noise", noise},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated png", truncatedPng},
        {"png too large", hugePng},
        {"real png wider than the limit", widePng},
        {"jpeg start without a frame", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0x00, 0x00}},
        {"jpeg too large", hugeJpeg},
        {"tga", tga},
    };
    for (const Case& c : cases) {
        // A new texture with one marked pixel for each case: a changed size, a cleared buffer or a
        // partly written one would all show in the checks below.
        Texture texture = Texture::create(8, 8);
        texture.setPixel(2, 3, {1, 2, 3, 4});
        auto before = texture.pixels();
        EXPECT_FALSE(texture.loadImage(c.bytes)) << c.name;
        EXPECT_EQ(texture.width(), 8) << c.name;
        EXPECT_EQ(texture.height(), 8) << c.name;
        EXPECT_EQ(texture.pixels(), before) << c.name;
    }
}

TEST(Texture, PngEncodingDecodesBackToTheSamePixels) {
    Texture source = Texture::create(5, 3);
    // The remainders keep patternAt within 3 by 2, where its values do not wrap.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) source.setPixel(x, y, patternAt(x % 3, y % 2));
    auto png = source.encodeToPNG();
    ASSERT_FALSE(png.empty());

    Texture decoded = Texture::create(8, 8);
    ASSERT_TRUE(decoded.loadImage(png));
    EXPECT_EQ(decoded.width(), 5);
    EXPECT_EQ(decoded.height(), 3);
    EXPECT_EQ(decoded.pixels(), source.pixels());
    // A default-constructed texture encodes to an empty result instead of throwing.
    EXPECT_TRUE(Texture{}.encodeToPNG().empty());
}

TEST(Sprite, CreateKeepsRectPivotAndScaleAndIsNamedAfterItsTexture) {
    auto texture = std::make_shared<Texture>(Texture::create(64, 32));
    texture->name = "hero";
    auto sprite = Sprite::create(texture, Rect{16, 0, 32, 32}, Vector2{0.5f, 0.0f}, 50);
    EXPECT_EQ(sprite->name, "hero");
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, (Rect{16, 0, 32, 32}));
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.0f}));
    // 32 pixels at 50 pixels per unit make 0.64 units on each side.
    EXPECT_EQ(sprite->size(), (Vector2{0.64f, 0.64f}));
    EXPECT_FALSE(sprite->isPlaceholder());

    // Without further arguments the sprite takes the whole texture, a centred pivot and 100 pixels
    // per unit.
    auto whole = Sprite::create(texture);
    EXPECT_EQ(whole->rect, (Rect{0, 0, 64, 32}));
    EXPECT_EQ(whole->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(whole->pixelsPerUnit, 100.0f);
}

// A rect must have an area and lie inside the texture. On 8 by 8 pixels, x = 5 with width 4 ends
// at 9 and is refused, while 4 + 4 = 8 just touches the edge and is accepted. A scale of zero is
// refused because sizes are divided by it.
TEST(Sprite, CreateRefusesRectsOutsideTheTextureAndBadScales) {
    auto texture = std::make_shared<Texture>(Texture::create(8, 8));
    const Rect badRects[] = {{-1, 0, 4, 4}, {0, -1, 4, 4}, {5, 0, 4, 4}, {0, 5, 4, 4}, {0, 0, 0, 4}, {0, 0, 4, 0}};
    for (Rect rect : badRects) EXPECT_THROW(Sprite::create(texture, rect), std::invalid_argument);
    EXPECT_THROW(Sprite::create(texture, Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 0), std::invalid_argument);
    EXPECT_THROW(Sprite::create(nullptr, Rect{0, 0, 1, 1}), std::invalid_argument);
    // This form takes its rect from the texture's size, so null has to be refused before the size
    // is read.
    EXPECT_THROW(Sprite::create(std::shared_ptr<Texture>{}), std::invalid_argument);
    EXPECT_NO_THROW(Sprite::create(texture, Rect{4, 4, 4, 4}));
}

TEST(Sprite, PlaceholderHasANameAndANativeSizeButNoTexture) {
    auto sprite = Sprite::placeholder("icon_gold");
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->name, "icon_gold");
    EXPECT_EQ(sprite->size(), (Vector2{1, 1}));
    // The optional size becomes the width and height of a rect that starts at 0, 0.
    EXPECT_EQ(Sprite::placeholder("bar", {300, 40})->rect, (Rect{0, 0, 300, 40}));
}
