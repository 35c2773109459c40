/*
 * Composes a GlyphPicture in a square float canvas and turns it into a texture. paint() lays down
 * the background shape, then pips or glyph rasters, then slips the shadow underneath, and
 * toTexture() converts the result to straight-alpha bytes. Glyphs come from raster(), which
 * renders a string through SDL_ttf the first time it is asked for and keeps the cropped,
 * premultiplied result. Canvas and scratch memory belong to the painter and are overwritten by
 * each paint, so one painter must not paint from two threads at once.
 */
#include "engine/render/GlyphPainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/render/FontConfigLibrary.h"
#include "engine/render/TtfLibrary.h"

namespace engine {
namespace {

constexpr const char* kDebianPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A premultiplied RGBA float picture: blending is plain addition and scaling never fringes.
struct Canvas {
    int side;
    std::vector<float>& px;
    // Over the painter's scratch buffers: a fresh large block a picture would cost page faults each time.
    Canvas(int s, std::vector<float>& buffer, std::vector<float>& scratchBuffer) : side(s), px(buffer), scratch(scratchBuffer) {
        // Clears the canvas to transparent black; assign reuses the buffer's capacity when it is
        // already large enough for this side.
        px.assign(static_cast<std::size_t>(s) * s * 4, 0.0f);
    }
    std::vector<float>& scratch;
    float* at(int x, int y) { return &px[(static_cast<std::size_t>(y) * side + x) * 4]; }
    // Source-over blending of a premultiplied colour. Coverage scales the colour and its alpha
    // alike, so half coverage of an opaque colour leaves k = 0.5 of what was there.
    void over(int x, int y, const float* src, float coverage) {
        float* d = at(x, y);
        const float k = 1 - src[3] * coverage;
        for (int c = 0; c < 4; ++c) d[c] = src[c] * coverage + d[c] * k;
    }
};

// Decodes UTF-8 and drops U+FE0F. The lead byte gives the number of continuation bytes, and the
// mask 0x3F >> extra keeps its payload bits. F0 9F 98 80 has extra = 3 and payload 0, then grows
// through 0x1F and 0x7D8 to 0x1F600. A sequence cut off by the end of the text yields the bits
// read so far instead of reading past it.
std::vector<std::uint32_t> codePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (cp != 0xFE0F) out.push_back(cp);  // emoji presentation is the font's only one anyway
    }
    return out;
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Signed distance to a box with half sizes hw and hh and corner radius r. The box is shrunk by r,
// measured, and grown again by subtracting r, which rounds the corners. The square root counts
// outside the shrunk box, the min term inside it. For hw = hh = 44 and r = 16 the centre gives -28
// - 16 = -44.
float roundBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(px - cx) - hw + r, qy = std::abs(py - cy) - hh + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Signed distance to the shape's edge in pixels, negative inside.
float shapeDistance(PictureShape shape, float x, float y, float s) {
    const float c = s / 2;
    switch (shape) {
        case PictureShape::Circle:
            return std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) - 0.45f * s;
        case PictureShape::RoundedSquare:
            return roundBoxDistance(x, y, c, c, 0.44f * s, 0.44f * s, 0.16f * s);
        case PictureShape::Shield: {
            // A flat, rounded top over a pointed bottom made of two arcs that meet on the centre line.
            const float halfW = 0.42f * s, mid = 0.45f * s, h = 0.5f * s;
            if (y < mid) return roundBoxDistance(x, y, c, mid, halfW, mid - 0.05f * s, 0.12f * s);
            // Each arc's centre lies on the line y = mid, a pixels beyond the centre line on the
            // far side, so that it passes through the shoulder at halfW and through the tip h
            // below mid. For s = 100: halfW = 42, h = 50, a = 736 / 84 = 8.76 and r = 50.76, with
            // the tip at y = 95. The larger of the two distances intersects the circles.
            const float a = (h * h - halfW * halfW) / (2 * halfW), r = halfW + a;
            return std::max(std::sqrt((x - c + a) * (x - c + a) + (y - mid) * (y - mid)) - r,
                            std::sqrt((x - c - a) * (x - c - a) + (y - mid) * (y - mid)) - r);
        }
        case PictureShape::None:
            break;
    }
    // Far outside any shape, so its coverage comes out as 0.
    return 1e9f;
}

// Canvas::over() expects its source colour in this form.
void premultiplied(Color c, float out[4]) {
    out[0] = c.r * c.a;
    out[1] = c.g * c.a;
    out[2] = c.b * c.a;
    out[3] = c.a;
}

void fillShape(Canvas& canvas, const GlyphPicture& p) {
    const float s = static_cast<float>(canvas.side), w = p.outlineWidth * s;
    float fill[4], line[4];
    premultiplied(p.background, fill);
    premultiplied(p.outline, line);
    for (int y = 0; y < canvas.side; ++y)
        for (int x = 0; x < canvas.side; ++x) {
            // Distances are taken at the pixel's centre, hence the half pixel.
            const float d = shapeDistance(p.shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, s);
            // Coverage falls from 1 to 0 over the one pixel around an edge; the inner edge lies w
            // inside the outer one. At side 96 and width 0.06, w is 5.76, so a pixel 3 deep has
            // outer = 1 and inner = 0 and takes the outline alone. With a clear outline the ring
            // adds nothing, yet the fill still stops w short of the shape's edge.
            const float outer = clamp01(0.5f - d), inner = clamp01(0.5f - (d + w));
            if (outer > inner) canvas.over(x, y, line, outer - inner);  // a ring: a clear fill shows through
            if (inner > 0) canvas.over(x, y, fill, inner);
        }
}

void drawDisc(Canvas& canvas, float cx, float cy, float r, const float colour[4]) {
    // Visits only the disc's bounding box, widened by a pixel for the soft rim and cut to the
    // canvas, so at() is not given a pixel outside it.
    const int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(canvas.side - 1, static_cast<int>(cx + r + 1));
    const int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(canvas.side - 1, static_cast<int>(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float cov = clamp01(r + 0.5f - std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy));
            if (cov > 0) canvas.over(x, y, colour, cov);
        }
}

// The classic layouts on a 3 × 3 grid, so that every face reads exactly.
void drawPips(Canvas& canvas, int pips, Color ink) {
    // Indexed by pip count, then by cell in row order. Entry 0 is blank, and counts above 6 are
    // clamped to the last face. Cell 5 is column 2, row 1: at side 96 its disc is centred on (72,
    // 48).
    static constexpr int kLayouts[7][9] = {{}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                           {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                           {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    const float s = static_cast<float>(canvas.side);
    float colour[4];
    premultiplied(ink, colour);
    for (int cell = 0; cell < 9; ++cell)
        if (kLayouts[std::clamp(pips, 0, 6)][cell])
            drawDisc(canvas, s * (0.25f + 0.25f * static_cast<float>(cell % 3)),
                     s * (0.25f + 0.25f * static_cast<float>(cell / 3)), 0.085f * s, colour);
}

// One axis of an area resample: each target pixel averages the source pixels it covers, weighted by overlap,
// so that shrinking the strike neither aliases nor costs a sample per source pixel per target pixel.
struct Tap {
    int first, count;
    float weights[8];
};
// Target pixel i covers the source span from a to b, and each weight is the overlap with one
// source pixel divided by the span's length. From 3 pixels to 2 the step is 1.5: target 0 takes
// source 0 with weight 2/3 and source 1 with 1/3. When enlarging, a span that lies within a single
// source pixel takes it with weight 1.
std::vector<Tap> areaTaps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float a = static_cast<float>(i) * step, b = a + step;
        Tap& t = taps[static_cast<std::size_t>(i)];
        t.first = static_cast<int>(a);
        t.count = 0;
        // The test against from keeps a span whose end was rounded up from reading past the last
        // source pixel.
        for (int k = t.first; k < from && static_cast<float>(k) < b && t.count < 8; ++k)
            t.weights[t.count++] = (std::min(b, static_cast<float>(k + 1)) - std::max(a, static_cast<float>(k))) / step;
    }
    return taps;
}

// Linear filtering of the strike to the box, centred in it, tinted.
void drawRaster(Canvas& canvas, const GlyphPainter::Raster& g, float left, float top, float boxSide, Color tint) {
    // raster() hands out an empty raster for a glyph that could not be drawn; leaving here also
    // avoids dividing by zero below.
    if (g.width == 0) return;
    // The longer side fills the box and the aspect ratio is kept. A 120 × 100 raster in a box of
    // 60 becomes 60 × 50 and starts 5 pixels below the box's top. The lower limit of 1 keeps a
    // very thin glyph from vanishing.
    const float scale = boxSide / static_cast<float>(std::max(g.width, g.height));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(g.width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(g.height) * scale)));
    const int x0 = static_cast<int>(std::lround(left + (boxSide - static_cast<float>(w)) / 2));
    const int y0 = static_cast<int>(std::lround(top + (boxSide - static_cast<float>(h)) / 2));
    const std::vector<Tap> across = areaTaps(g.width, w), down = areaTaps(g.height, h);
    // Resampling runs in two passes, first across into this buffer of g.height rows by w columns,
    // then down into the canvas. The scratch buffer is free for this because addShadow() uses it
    // only after the glyphs are drawn.
    std::vector<float>& rows = canvas.scratch;
    rows.assign(static_cast<std::size_t>(g.height) * w * 4, 0.0f);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < w; ++x) {
            const Tap& t = across[static_cast<std::size_t>(x)];
            float* o = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
            const std::uint8_t* src = &g.rgba[(static_cast<std::size_t>(y) * g.width + t.first) * 4];
            for (int k = 0; k < t.count; ++k)
                for (int c = 0; c < 4; ++c) o[c] += static_cast<float>(src[k * 4 + c]) * t.weights[k];
        }
    const float k255 = 1.0f / 255.0f;
    // Brings bytes to 0..1 and applies the tint in one factor. The raster is premultiplied, so the
    // tint's alpha must scale the colour channels too: white at alpha 0.5 halves all four.
    const float tinted[4] = {tint.r * tint.a * k255, tint.g * tint.a * k255, tint.b * tint.a * k255, tint.a * k255};
    for (int y = 0; y < h; ++y) {
        const int cy = y0 + y;
        // A box may reach past the canvas, as a third badge does on the left; those pixels are
        // skipped.
        if (cy < 0 || cy >= canvas.side) continue;
        const Tap& t = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            const int cx = x0 + x;
            if (cx < 0 || cx >= canvas.side) continue;
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < t.count; ++k) {
                const float* src = &rows[(static_cast<std::size_t>(t.first + k) * w + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += src[c] * t.weights[k];
            }
            for (int c = 0; c < 4; ++c) acc[c] *= tinted[c];
            if (acc[3] > 0) canvas.over(cx, cy, acc, 1);
        }
    }
}

// A blurred, offset copy of the picture's alpha in translucent black, put under it.
void addShadow(Canvas& canvas) {
    // At side 96 the blur radius is 2 and the shadow falls 3 pixels; small pictures keep at least
    // 1 of each.
    const int s = canvas.side, radius = std::max(1, s / 40), offset = std::max(1, s / 32);
    // Two planes of s × s floats share the scratch buffer: the alpha copy and the target of the
    // horizontal blur.
    std::vector<float>& buffer = canvas.scratch;
    buffer.assign(static_cast<std::size_t>(s) * s * 2, 0.0f);
    float* alpha = buffer.data();
    float* tmp = alpha + static_cast<std::size_t>(s) * s;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) alpha[static_cast<std::size_t>(y) * s + x] = canvas.at(x, y)[3];
    // Two box passes each way, as running sums: a soft edge at a cost that does not grow with the radius.
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    // Slides a window of 2 * radius + 1 samples along a row (stride 1) or a column (stride s),
    // repeating the end samples beyond the edges. It still reads samples behind i after writing
    // there, so in and out must be different planes.
    auto blurLine = [&](const float* in, float* out, int n, int stride) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += in[std::clamp(k, 0, n - 1) * stride];
        for (int i = 0; i < n; ++i) {
            out[i * stride] = sum * norm;
            sum += in[std::min(i + radius + 1, n - 1) * stride] - in[std::max(i - radius, 0) * stride];
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < s; ++y) blurLine(&alpha[static_cast<std::size_t>(y) * s], &tmp[static_cast<std::size_t>(y) * s], s, 1);
        // The vertical blur writes back into alpha, so each pass begins, and the last one ends,
        // with the result in that plane.
        for (int x = 0; x < s; ++x) blurLine(&tmp[static_cast<std::size_t>(x)], &alpha[static_cast<std::size_t>(x)], s, s);
    }
    for (int y = s - 1; y >= 0; --y)
        for (int x = 0; x < s; ++x) {
            const int sy = y - offset;
            // The shadow moves straight down, so the top offset rows have no source and get none.
            // Under an opaque pixel k is 0 and nothing changes; a clear pixel below a solid area
            // reaches alpha 0.4.
            const float a = sy >= 0 ? 0.4f * alpha[static_cast<std::size_t>(sy) * s + x] : 0.0f;
            float* d = canvas.at(x, y);
            const float k = 1 - d[3];
            d[3] += a * k;  // black under the picture: colour channels stay
        }
}

// Divides the colour by alpha again, since the texture gets straight alpha; the test for a > 0
// avoids 0 / 0. Adding 0.5 rounds to the nearest byte. The flip mirrors the finished picture, so
// badges from the lower right end up at the lower left.
Texture toTexture(Canvas& canvas, bool flipX) {
    const int s = canvas.side;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(s) * s * 4);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float* p = canvas.at(flipX ? s - 1 - x : x, y);
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * s + x) * 4];
            const float a = clamp01(p[3]);
            for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(a > 0 ? clamp01(p[c] / a) * 255.0f + 0.5f : 0.0f);
            o[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
        }
    return Texture::fromPixels(s, s, std::move(out));
}

}  // namespace

std::string GlyphPainter::findFont() {
    std::string found;
    // A configuration of our own, destroyed after the question: fontconfig's global one is never freed.
    const FontConfigLibrary* fc = FontConfigLibrary::get();
    if (FcConfig* config = fc ? fc->initLoadConfigAndFonts() : nullptr) {
        FcPattern* pattern = fc->nameParse(reinterpret_cast<const FcChar8*>("Noto Color Emoji"));
        // fontconfig expects both substitutions to have been applied to a pattern before it is
        // matched.
        fc->configSubstitute(config, pattern, FcMatchPattern);
        fc->defaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = fc->fontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            // fontconfig answers every query with its nearest font: take it only when it is the one asked for.
            if (fc->patternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                fc->patternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                std::string(reinterpret_cast<const char*>(family)) == "Noto Color Emoji")
                found = reinterpret_cast<const char*>(file);
            // The file and family strings belong to the match, so found had to copy the path
            // before this call.
            fc->patternDestroy(match);
        }
        fc->patternDestroy(pattern);
        fc->configDestroy(config);
    }
    // The overload with an error code reports an unreadable path as false instead of throwing.
    std::error_code error;
    if (found.empty() && std::filesystem::is_regular_file(kDebianPath, error)) found = kDebianPath;
    return found;
}

GlyphPainter::GlyphPainter(std::string fontPath) : fontPath_(std::move(fontPath)) {
    // These early returns leave font_ null and ttfStarted_ false. Later calls through ttf() stand
    // behind one of the two, so a painter without library or font still paints shapes and pips.
    if (fontPath_.empty() || !TtfLibrary::get()) return;
    if (ttf().init() != 0) return;
    ttfStarted_ = true;
    font_ = ttf().openFont(fontPath_.c_str(), kNativeStrike);
}

GlyphPainter::~GlyphPainter() {
    // The font must be closed while SDL_ttf is still running, and quit() is called only to balance
    // an init() that succeeded.
    if (font_) ttf().closeFont(font_);
    if (ttfStarted_) ttf().quit();
}

bool GlyphPainter::provides(const std::string& glyph) const {
    if (!font_) return false;
    const auto points = codePoints(glyph);
    // The test for emptiness matters because all_of is true for an empty list: an empty string, or
    // one holding nothing but U+FE0F, is not provided.
    return !points.empty() && std::all_of(points.begin(), points.end(), [this](std::uint32_t cp) {
        return ttf().glyphIsProvided32(font_, cp) != 0;
    });
}

const GlyphPainter::Raster& GlyphPainter::raster(const std::string& glyph) {
    // The empty entry goes in before anything can fail, so a glyph that is missing or fails to
    // render is remembered as empty and not tried again. References into an unordered_map survive
    // later insertions, which keeps the returned one valid.
    auto [it, fresh] = rasters_.try_emplace(glyph);
    if (!fresh || !provides(glyph)) return it->second;
    std::string text;
    // Encodes the code points back to UTF-8, now without U+FE0F. The branches write the lead byte
    // and the middle bytes, and the line after them adds the last continuation byte shared by the
    // longer forms: 0x1F600 becomes F0 9F 98, then 80.
    for (std::uint32_t cp : codePoints(glyph)) {
        if (cp < 0x80) { text += static_cast<char>(cp); continue; }
        if (cp < 0x800) { text += static_cast<char>(0xC0 | (cp >> 6)); }
        else if (cp < 0x10000) { text += static_cast<char>(0xE0 | (cp >> 12)); text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); }
        else { text += static_cast<char>(0xF0 | (cp >> 18)); text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F)); text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); }
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
    SDL_Surface* drawn = ttf().renderUtf8Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return it->second;
    // RGBA32 fixes the byte order as R, G, B, A on any platform, which the reads of index 3 as
    // alpha below depend on. The conversion makes a new surface, so the first can be freed whether
    // or not it worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return it->second;
    // Cropped to what is drawn, so that the advance's spacing does not push the picture off centre.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    auto pixel = [&](int x, int y) { return static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (pixel(x, y)[3] > 8) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    Raster& r = it->second;
    if (maxX >= minX) {
        r.width = maxX - minX + 1;
        r.height = maxY - minY + 1;
        r.rgba.resize(static_cast<std::size_t>(r.width) * r.height * 4);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                const std::uint8_t* p = pixel(minX + x, minY + y);
                std::uint8_t* o = &r.rgba[(static_cast<std::size_t>(y) * r.width + x) * 4];
                // Premultiplies with rounding: 200 at alpha 128 gives 25727 / 255 = 100. Averaging
                // in drawRaster() would otherwise bleed the colour of transparent pixels into the
                // edges.
                for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255);
                o[3] = p[3];
            }
    }
    SDL_FreeSurface(rgba);
    return r;
}

Texture GlyphPainter::paint(const GlyphPicture& picture) {
    Canvas canvas(std::clamp(picture.size, 1, Texture::maxSize), canvas_, scratch_);
    const float s = static_cast<float>(canvas.side);
    if (picture.shape != PictureShape::None) fillShape(canvas, picture);
    // Pips win over glyphs, and the tint serves as their ink.
    if (picture.pips > 0) {
        drawPips(canvas, picture.pips, picture.tint);
    } else if (!picture.glyphs.empty()) {
        // The glyph's box is 0.86 of the side when alone and 0.6 on a shape. On a shield it spans
        // 0.14 to 0.74 of the height instead of 0.2 to 0.8, since the shape narrows towards its
        // point.
        const float main = picture.shape == PictureShape::None ? 0.86f * s : 0.6f * s;
        const float top = picture.shape == PictureShape::Shield ? 0.14f * s : (s - main) / 2;
        drawRaster(canvas, raster(picture.glyphs[0]), (s - main) / 2, top, main, picture.tint);
        // Badges line up from the right edge leftwards, each 0.4 of the side: the first spans 0.58
        // to 0.98, the second 0.18 to 0.58. They come after the main glyph and so cover it.
        const float badge = 0.4f * s;
        for (std::size_t i = 1; i < picture.glyphs.size(); ++i)
            drawRaster(canvas, raster(picture.glyphs[i]), s - badge * static_cast<float>(i) - 0.02f * s,
                       s - badge - 0.02f * s, badge, Color::white());
    }
    // Must follow the drawing steps, because the shadow is made from the finished alpha.
    if (picture.shadow) addShadow(canvas);
    return toTexture(canvas, picture.flipX);
}

}  // namespace engine
