/*
 * Turns a frame's draw commands into SDL calls in window pixels, batching triangles that share a
 * texture. Shapes append to shared vertex and index arrays; use() picks the run's texture, and
 * flush() draws the run and notes it in ops_. Rectangles that can be blitted skip the arrays, so
 * they flush first to keep the drawing order and mark the frame as not replayable. paint() and
 * paintIdle() start a new recording, and repaint() runs the recorded one again while the viewport,
 * the atlas generation and the textures shown are unchanged.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Counted in pieces, so a textured line may span 512 repeats and a dashed one 256. Beyond that the
// line is drawn as a single piece.
constexpr int kMaxLinePieces = 512;
constexpr int kEllipseSegments = 40;

SDL_Color toSdl(Color c) {
    Color32 q = Color32::fromColor(c);
    return {q.r, q.g, q.b, q.a};
}

// Corners bottom left, top left, top right, bottom right of an upright rectangle that is not mirrored.
bool uprightRect(const SDL_FPoint (&p)[4]) {
    // The tolerance is in window pixels. Window y grows downwards, so the top left corner p[1]
    // must have a smaller y than the bottom left p[0]; a flipped or zero-sized quad fails and goes
    // to triangles.
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < e; };
    return same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) && same(p[1].y, p[2].y) &&
           p[0].x < p[3].x && p[1].y < p[0].y;
}

// Starts from p[0], so n must be at least 1.
SDL_FRect boundsOf(const SDL_FPoint* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A point of a picture's own uv space in the texture that holds it.
SDL_FPoint inImage(const SdlImage& image, float u, float v) {
    // For an area at x 0.25 with width 0.5, u = 0.5 lands at 0.25 + 0.5 * 0.5 = 0.5 of the whole
    // texture. Values of u or v outside 0 to 1 would land outside the picture's area.
    return {image.area.x + u * image.area.w, image.area.y + v * image.area.h};
}

// The weights add up to 1, so white gives 1 and black 0, which is the scale label() sets its
// threshold on.
float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The command's colour at each corner.
void cornerColors(Color color, const std::array<Color, 4>& corners, SDL_Color (&out)[4]) {
    for (int i = 0; i < 4; ++i) out[i] = toSdl(color * corners[i]);
}

}  // namespace

// The order holds indices into commands and may place clip commands anywhere among the drawing
// ones; a clip covers whatever comes between its push and its pop in that order.
void SdlPainter::paint(const std::vector<DrawCommand>& commands, const std::vector<std::uint32_t>& order) {
    beginRecording();
    texts_.beginFrame();
    white_ = texts_.white();
    // Also records a clip-off step at the head of ops_, so a replay starts unclipped as this pass
    // does. It has to follow beginRecording(), which empties ops_.
    resetClip();
    for (std::uint32_t i : order) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::PushClip: pushClip(c.clip); continue;
            case DrawCommand::Kind::PopClip: popClip(); continue;
            default: break;
        }
        // Tested only after the clip commands are handled, so pushes and pops stay paired even
        // while the current clip is empty.
        if (clippedAway_) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Quad: quad(c); break;
            case DrawCommand::Kind::Text: text(c); break;
            case DrawCommand::Kind::Line: line(c); break;
            case DrawCommand::Kind::Mesh: mesh(c); break;
            default: break;
        }
    }
    flush();
    // Leaves the renderer unclipped for whatever is drawn next, both now and after a replay.
    resetClip();
}

void SdlPainter::paintIdle(std::int64_t frame) {
    beginRecording();
    // The picture changes with the frame number, so it must not be repeated. This has to come
    // after beginRecording(), which sets the flag to true.
    replayable_ = false;
    texts_.beginFrame();
    white_ = texts_.white();
    const float w = static_cast<float>(viewport_.logicalWidth), h = static_cast<float>(viewport_.logicalHeight);
    DrawCommand back;
    back.corners[0] = {0, 0};
    back.corners[1] = {0, h};
    back.corners[2] = {w, h};
    back.corners[3] = {w, 0};
    back.color = {0.12f, 0.14f, 0.2f, 1};
    quad(back);

    DrawCommand bar;
    // The bar crosses the screen in 240 frames and then jumps back. With w = 1080, frame 120 puts
    // its left edge at 0.5 * 880 = 440.
    float x = static_cast<float>(frame % 240) / 240.0f * (w - 200);
    bar.corners[0] = {x, h * 0.45f};
    bar.corners[1] = {x, h * 0.45f + 40};
    bar.corners[2] = {x + 200, h * 0.45f + 40};
    bar.corners[3] = {x + 200, h * 0.45f};
    bar.color = {0.95f, 0.7f, 0.2f, 1};
    quad(bar);

    // Zero-height boxes centre each line on a height of the screen.
    auto row = [&](float y) { return SDL_FRect{viewport_.offsetX, viewport_.toWindow({0, y}).y, w * viewport_.scale, 0}; };
    // Alignment 4 is column 1 and row 1, centred both ways. With a box height of 0 the text's top
    // lands half its height above the given line.
    drawText("Rollbound", 120 * viewport_.scale, 4, false, row(h * 0.62f), Color::white());
    drawText("frame " + std::to_string(frame), 48 * viewport_.scale, 4, false, row(h * 0.55f), {0.8f, 0.85f, 0.9f, 1});
    flush();
}

// Tries the cases in order: corner colours, then a picture, then a flat fill. A texture for which
// picture() gives no image falls through to the flat fill, with its outline and label if it has
// one.
void SdlPainter::quad(const DrawCommand& c) {
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = viewport_.toWindow(c.corners[i]);
    const SDL_Color color = toSdl(c.color);
    if (c.cornerColors) {
        // Vertex colours need triangles, never a blit.
        SDL_Color colors[4];
        cornerColors(c.color, *c.cornerColors, colors);
        const SdlImage image = c.texture ? picture(c.texture) : SdlImage{};
        // Without an image, the uv rectangle shrinks to the centre of the white texture, so the
        // corner colours show unchanged.
        const Rect& r = image.texture ? c.uv : Rect{0.5f, 0.5f, 0, 0};
        const SdlImage& from = image.texture ? image : white_;
        // v runs down the picture while the corners start at the bottom left, so the bottom
        // corners take r.y + r.height and the top ones r.y.
        const SDL_FPoint uv[4] = {inImage(from, r.x, r.y + r.height), inImage(from, r.x, r.y),
                                  inImage(from, r.x + r.width, r.y), inImage(from, r.x + r.width, r.y + r.height)};
        use(from.texture);
        addQuad(p, colors, uv);
        return;
    }
    if (c.texture) {
        const SdlImage image = picture(c.texture);
        if (image.texture) {
            if (blit(p, &image, c.uv, color)) return;
            const Rect& r = c.uv;
            const SDL_FPoint uv[4] = {inImage(image, r.x, r.y + r.height), inImage(image, r.x, r.y),
                                      inImage(image, r.x + r.width, r.y),
                                      inImage(image, r.x + r.width, r.y + r.height)};
            use(image.texture);
            addQuad(p, color, uv);
            return;
        }
    }
    flatQuad(p, color, c.ellipse);
    if (!c.label.empty()) {
        Color edge = c.color * 0.55f;
        // The darkening is meant for the colour only: the edge keeps the fill's own alpha.
        edge.a = c.color.a;
        outline(p, toSdl(edge), c.ellipse);
        label(c.label, p, c.color);
    }
}

void SdlPainter::flatQuad(const SDL_FPoint (&p)[4], SDL_Color color, bool ellipse) {
    if (color.a == 0) return;
    if (!ellipse && blit(p, nullptr, {}, color)) return;
    useFlat();
    if (!ellipse) {
        addFlatQuad(p, color);
        return;
    }
    // A fan around the centre; the quad's sides give the ellipse's axes, so rotation carries over.
    SDL_FPoint c{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
    // u is half the bottom side and v half the left side. An upright 100 by 50 quad gives u = (50,
    // 0) and v = (0, -25), so angle 0 is the middle of the right side and a quarter turn the
    // middle of the top.
    SDL_FPoint u{(p[3].x - p[0].x) / 2, (p[3].y - p[0].y) / 2}, v{(p[1].x - p[0].x) / 2, (p[1].y - p[0].y) / 2};
    const int centre = runIndex();
    const SDL_FPoint uv = flatUv();
    vertices_.push_back({c, color, uv});
    // The loop runs one past the segment count: 41 rim points, the last on top of the first, close
    // the 40 triangles.
    for (int i = 0; i <= kEllipseSegments; ++i) {
        float a = 2 * mathf::PI * static_cast<float>(i) / kEllipseSegments;
        float cs = std::cos(a), sn = std::sin(a);
        vertices_.push_back({{c.x + cs * u.x + sn * v.x, c.y + cs * u.y + sn * v.y}, color, uv});
        // Rim point i sits at centre + 1 + i, so this triangle joins the centre with points i - 1
        // and i. For i = 1 that is centre, centre + 1, centre + 2.
        if (i > 0) indices_.insert(indices_.end(), {centre, centre + i, centre + i + 1});
    }
}

void SdlPainter::outline(const SDL_FPoint (&p)[4], SDL_Color color, bool ellipse) {
    // segment() does not choose a texture, so the flat run has to be current before any side is
    // added.
    useFlat();
    if (ellipse) {
        SDL_FPoint c{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
        SDL_FPoint u{(p[3].x - p[0].x) / 2, (p[3].y - p[0].y) / 2}, v{(p[1].x - p[0].x) / 2, (p[1].y - p[0].y) / 2};
        SDL_FPoint previous{c.x + u.x, c.y + u.y};
        for (int i = 1; i <= kEllipseSegments; ++i) {
            float a = 2 * mathf::PI * static_cast<float>(i) / kEllipseSegments;
            SDL_FPoint next{c.x + std::cos(a) * u.x + std::sin(a) * v.x, c.y + std::cos(a) * u.y + std::sin(a) * v.y};
            // A half width of 1 gives a line two pixels wide, centred on the ellipse's edge.
            segment(previous, next, 1.0f, color);
            previous = next;
        }
        return;
    }
    if (preferBlits_ && uprightRect(p)) {
        // The rectangle is drawn at once, so triangles still waiting must go out first or they
        // would cover it. It is not noted in ops_, hence the frame cannot be replayed.
        flush();
        replayable_ = false;
        const SDL_FRect r{p[1].x, p[1].y, p[3].x - p[1].x, p[3].y - p[1].y};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderDrawRectF(renderer_, &r);
        return;
    }
    for (int i = 0; i < 4; ++i) segment(p[i], p[(i + 1) % 4], 1.0f, color);
}

// Adds a quad around the line from a to b, halfWidth to each side, to the current run. The caller
// must have called useFlat().
void SdlPainter::segment(SDL_FPoint a, SDL_FPoint b, float halfWidth, SDL_Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    // Without this, a zero length would divide by zero in the normal below.
    if (length < 1e-3f) return;
    const SDL_FPoint n{-dy / length * halfWidth, dx / length * halfWidth};
    const SDL_FPoint q[4] = {{a.x - n.x, a.y - n.y}, {a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y},
                             {b.x - n.x, b.y - n.y}};
    addFlatQuad(q, color);
}

void SdlPainter::label(const std::string& text, const SDL_FPoint (&p)[4], Color fill) {
    // The quad's own side lengths: a turned quad's bounding box would overstate the room.
    const float width = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
    const float height = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    // Quads too small for a readable caption get none.
    if (height < 10 || width < 16) return;
    // A few fixed sizes keep the caption cache small: the largest that fits the height, then, if the text
    // is too wide at that size, the largest that fits the width too.
    static constexpr float kSizes[] = {26, 20, 16, 12, 10};
    auto largestUpTo = [](float limit) {
        for (float s : kSizes)
            if (s <= limit) return s;
        // The sizes run from large to small, so the first that fits is the largest. When none
        // fits, the smallest is used and the caption may overrun.
        return kSizes[std::size(kSizes) - 1];
    };
    // A quad 50 pixels high gives a limit of 20 and so size 20. If the caption is then 120 wide on
    // a quad 100 wide, the limit becomes 20 * 92 / 120 = 15.3 and the size 12.
    float size = largestUpTo(height * 0.4f);
    // Column 1 and wrap width 0 are what drawText() asks for with alignment 4 and no wrapping, so
    // measuring and drawing request the same layout.
    const SdlImage image = texts_.get(text, SdlTextCache::sizeStep(size), 1, 0);
    if (image.width > 0 && static_cast<float>(image.width) > width * 0.92f)
        size = largestUpTo(size * width * 0.92f / static_cast<float>(image.width));
    // Dark ink on light fills and white on dark ones; the fill's alpha is copied so the caption
    // fades with its quad.
    Color ink = luminance(fill) > 0.55f ? Color{0.05f, 0.05f, 0.08f, 1} : Color{1, 1, 1, 1};
    ink.a = fill.a;
    // The box only serves to centre the caption: on a turned quad the text stays upright in the
    // middle.
    drawText(text, size, 4, false, boundsOf(p, 4), ink);
}

void SdlPainter::text(const DrawCommand& c) {
    if (c.label.empty() || c.color.a <= 0) return;
    SDL_FPoint bl = viewport_.toWindow(c.corners[0]), tr = viewport_.toWindow(c.corners[2]);
    // Corners 0 and 2 are opposite each other; taking the minimum and the absolute difference
    // gives a valid box even when they are swapped.
    SDL_FRect box{std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::abs(tr.x - bl.x), std::abs(tr.y - bl.y)};
    const int style = (c.bold ? SdlTextCache::kBold : 0) | (c.italic ? SdlTextCache::kItalic : 0);
    // The alignment is row * 3 + column, so clamping to 0 to 8 keeps both parts within 0 to 2.
    drawText(c.label, c.fontSize * viewport_.scale, std::clamp(c.alignment, 0, 8), c.wrap, box, c.color, style,
             c.cornerColors ? &*c.cornerColors : nullptr);
}

void SdlPainter::drawText(const std::string& text, float pixels, int alignment, bool wrap, SDL_FRect box,
                          Color color, int style, const std::array<Color, 4>* corners) {
    // Written as a negation so that a NaN size is turned away as well as one below 1.
    if (!(pixels >= 1)) return;
    const int step = SdlTextCache::sizeStep(pixels);
    // Text is rendered at a stepped size and scaled to the one asked for. If 30 pixels were
    // rendered at step 32, the stretch would be 0.9375.
    const float stretch = pixels / static_cast<float>(step);
    const int column = alignment % 3, row = alignment / 3;
    // The cache wraps at the rendered size, so the box width is converted back: a 300 pixel box at
    // stretch 0.9375 wraps at 320. A wrap width of 0 means no wrapping.
    const int wrapWidth = wrap && box.w >= 1 ? static_cast<int>(box.w / stretch) : 0;
    const SdlImage image = texts_.get(text, step, column, wrapWidth, style);
    if (!image.texture) return;
    float w = static_cast<float>(image.width) * stretch, h = static_cast<float>(image.height) * stretch;
    // Text at its rendered size goes on whole pixels, texel for pixel. Between pixels (centring in an odd
    // width is enough) a GPU samples on texel edges: blurred through linear filtering, and with nearest
    // filtering a column or row doubled here and dropped there.
    const bool native = std::abs(w - static_cast<float>(image.width)) < 0.5f &&
                        std::abs(h - static_cast<float>(image.height)) < 0.5f;
    // Drops the fraction of a pixel that scaling left over, so the target is exactly as large as
    // the image.
    if (native) {
        w = static_cast<float>(image.width);
        h = static_cast<float>(image.height);
    }
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - h) / 2 : box.y + box.h - h;
    if (native) {
        x = std::round(x);
        y = std::round(y);
    }
    const SDL_FPoint p[4] = {{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}};
    // A blit has one tint for the whole image, so text with corner colours always goes to
    // triangles.
    if (!corners && blit(p, &image, {0, 0, 1, 1}, toSdl(color))) return;
    const SDL_FPoint uv[4] = {inImage(image, 0, 1), inImage(image, 0, 0), inImage(image, 1, 0), inImage(image, 1, 1)};
    use(image.texture);
    if (!corners) {
        addQuad(p, toSdl(color), uv);
        return;
    }
    SDL_Color colors[4];
    cornerColors(color, *corners, colors);
    addQuad(p, colors, uv);
}

// Positions go through the viewport and each vertex colour is multiplied by the command's. Without
// a picture the mesh's own uvs are ignored and the flat uv is used.
void SdlPainter::mesh(const DrawCommand& c) {
    const int count = static_cast<int>(c.vertices.size());
    if (count == 0 || c.indices.empty()) return;
    const SdlImage image = c.texture ? picture(c.texture) : SdlImage{};
    if (image.texture)
        use(image.texture);
    else
        useFlat();
    // Read after the texture is chosen, because a change of texture flushes and the next run
    // counts its vertices from 0 again.
    const int base = runIndex();
    for (const DrawVertex& v : c.vertices) {
        const SDL_FPoint uv = image.texture ? inImage(image, v.uv.x, v.uv.y) : flatUv();
        vertices_.push_back({viewport_.toWindow(v.position), toSdl(c.color * v.color), uv});
    }
    // A bad index would read outside the vertices: such a triangle is dropped.
    for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
        // One or two indices left over at the end of the list form no triangle.
        const int a = c.indices[i], b = c.indices[i + 1], d = c.indices[i + 2];
        if (a < 0 || b < 0 || d < 0 || a >= count || b >= count || d >= count) continue;
        indices_.insert(indices_.end(), {base + a, base + b, base + d});
    }
}

// Draws from corners[0] to corners[1]. The uv's x range tells how many repeats run along the line:
// repeats of the picture, or of a dash pattern when there is none.
void SdlPainter::line(const DrawCommand& c) {
    const SDL_FPoint a = viewport_.toWindow(c.corners[0]), b = viewport_.toWindow(c.corners[1]);
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-3f) return;
    // Keeps a thin line at least one window pixel wide after scaling.
    const float half = std::max(0.5f, c.lineWidth * viewport_.scale / 2);
    const SDL_FPoint n{-dy / length * half, dx / length * half};
    const SDL_Color color = toSdl(c.color);

    const SdlImage image = c.texture ? picture(c.texture) : SdlImage{};
    SDL_Texture* texture = image.texture;
    if (texture)
        use(texture);
    else
        useFlat();
    // The full rectangle counts as no repeat: an untextured line with it is solid, not one dash
    // and one gap.
    const bool unitUv = c.uv == Rect{0, 0, 1, 1};
    const float u0 = c.uv.x, u1 = c.uv.x + c.uv.width;
    float v0 = c.uv.y, v1 = c.uv.y + c.uv.height;
    // Takes whole repeats off v, so 2.25 to 2.75 becomes 0.25 to 0.75.
    if (std::abs(v1 - v0) <= 1) {
        const float shift = std::floor(std::min(v0, v1));
        v0 -= shift;
        v1 -= shift;
    }
    // Textures repeat past [0, 1]: one piece per repeat (dashes: per half repeat), each with its own uv.
    const float pieceLength = texture ? 1.0f : 0.5f;
    const float span = std::abs(u1 - u0);
    const bool pieces = !unitUv && span > 1e-6f && span / pieceLength <= kMaxLinePieces;

    // Adds the part of the line between the fractions ta and tb of its length, showing the picture
    // from ua to ub. Those must already lie in 0 to 1, since the picture may be only an area of a
    // larger texture.
    auto emit = [&](float ta, float tb, float ua, float ub, SDL_Color col) {
        const SDL_FPoint pa{a.x + dx * ta, a.y + dy * ta}, pb{a.x + dx * tb, a.y + dy * tb};
        const SDL_FPoint quad[4] = {{pa.x - n.x, pa.y - n.y}, {pa.x + n.x, pa.y + n.y}, {pb.x + n.x, pb.y + n.y},
                                    {pb.x - n.x, pb.y - n.y}};
        if (!texture) {
            addFlatQuad(quad, col);
            return;
        }
        const SDL_FPoint uv[4] = {inImage(image, ua, v1), inImage(image, ua, v0), inImage(image, ub, v0),
                                  inImage(image, ub, v1)};
        addQuad(quad, col, uv);
    };

    if (!pieces) {
        // Brings u back to the first repeat: 3 to 4 becomes 0 to 1. A line over the piece limit,
        // such as 0 to 600, is clamped to 0 to 1 and shows the picture once, stretched.
        const float shift = std::floor(std::min(u0, u1));
        if (texture)
            emit(0, 1, std::clamp(u0 - shift, 0.0f, 1.0f), std::clamp(u1 - shift, 0.0f, 1.0f), color);
        else
            emit(0, 1, 0, 0, color);
        return;
    }
    // u may run either way, so the comparisons below are multiplied by the direction instead of
    // being written twice.
    const float direction = u1 > u0 ? 1.0f : -1.0f;
    float u = u0;
    // Textured, u from 0.3 to 2.2 gives the pieces 0.3 to 1, 1 to 2 and 2 to 2.2. The small
    // offsets in the boundary search keep rounding from finding the boundary just reached again,
    // which would give an empty piece.
    while ((u1 - u) * direction > 1e-6f) {
        // The next boundary of a piece in the direction of travel.
        float k = direction > 0 ? std::floor(u / pieceLength + 1e-4f) + 1 : std::ceil(u / pieceLength - 1e-4f) - 1;
        float next = k * pieceLength;
        if ((next - u1) * direction > 0) next = u1;
        // Fractions of the line's length: in that example the piece 1 to 2 covers 0.7 / 1.9 = 0.37
        // to 1.7 / 1.9 = 0.89.
        const float ta = (u - u0) / (u1 - u0), tb = (next - u0) / (u1 - u0);
        // The repeat is taken from the middle because the ends lie on boundaries. Piece 1 to 2 has
        // middle 1.5 and base 1, so it shows 0 to 1 of the picture whichever way the line runs.
        const float mid = (u + next) / 2, base = std::floor(mid);
        if (texture) {
            emit(ta, tb, u - base, next - base, color);
        } else {
            SDL_Color col = color;
            // The second half of each repeat is faint, not missing: an alpha of 255 becomes 89.
            // With u from 0 to 2 the line has two full and two faint pieces.
            if (mid - base >= 0.5f) col.a = static_cast<Uint8>(col.a * 35 / 100);
            emit(ta, tb, 0, 0, col);
        }
        u = next;
    }
}

// Draws an upright rectangle directly, as a fill when image is null. Returns false with nothing
// drawn or flushed when blits are not preferred or the quad is turned or mirrored; the caller must
// then add triangles.
bool SdlPainter::blit(const SDL_FPoint (&p)[4], const SdlImage* image, const Rect& uv, SDL_Color color) {
    if (!preferBlits_ || !uprightRect(p)) return false;
    // Waiting triangles come earlier in the drawing order, so they must reach the renderer before
    // this rectangle.
    flush();
    replayable_ = false;
    const SDL_FRect dst{p[1].x, p[1].y, p[3].x - p[1].x, p[3].y - p[1].y};
    if (!image) {
        // Opaque fills need no blending, which makes a software fill a plain copy.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        // Blending goes back on because translucent fills and the rectangle in outline() do not
        // set the mode themselves.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(image->texture, nullptr, nullptr, &tw, &th);
    const SDL_FPoint a = inImage(*image, uv.x, uv.y), b = inImage(*image, uv.x + uv.width, uv.y + uv.height);
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    // SDL wants the source in whole texels, so the fractions are multiplied by the full texture's
    // size: 0.25 of a 1024 texel wide texture is texel 256.
    const SDL_Rect src{static_cast<int>(std::lround(a.x * fw)), static_cast<int>(std::lround(a.y * fh)),
                       static_cast<int>(std::lround((b.x - a.x) * fw)), static_cast<int>(std::lround((b.y - a.y) * fh))};
    SDL_SetTextureColorMod(image->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image->texture, color.a);
    SDL_RenderCopyF(renderer_, image->texture, &src, &dst);
    // Triangles take their tint from the vertices: leave the texture untinted for them.
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, 255);
    return true;
}

void SdlPainter::useFlat() { use(white_.texture); }

// The centre of the white area keeps filtering away from whatever borders it. Without a white
// texture the run has no texture and the uv does not matter.
SDL_FPoint SdlPainter::flatUv() const { return white_.texture ? inImage(white_, 0.5f, 0.5f) : SDL_FPoint{0, 0}; }

void SdlPainter::addFlatQuad(const SDL_FPoint (&p)[4], SDL_Color color) {
    const SDL_FPoint uv = flatUv();
    const SDL_FPoint uvs[4] = {uv, uv, uv, uv};
    addQuad(p, color, uvs);
}

// The flush must come before the assignment, because it draws the waiting run with the old
// runTexture_. Call this before runIndex() or adding vertices.
void SdlPainter::use(SDL_Texture* texture) {
    if (texture != runTexture_) flush();
    runTexture_ = texture;
}

void SdlPainter::addQuad(const SDL_FPoint (&p)[4], SDL_Color color, const SDL_FPoint (&uv)[4]) {
    const int base = runIndex();
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], color, uv[i]});
    // Two triangles share the diagonal from corner 0 to corner 2. The corners must go around the
    // quad in order, or the triangles would overlap and leave a gap.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Same layout with a colour per corner, blended within each triangle, so corner 1 only affects the
// first triangle and corner 3 only the second.
void SdlPainter::addQuad(const SDL_FPoint (&p)[4], const SDL_Color (&colors)[4], const SDL_FPoint (&uv)[4]) {
    const int base = runIndex();
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], colors[i], uv[i]});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Ends the current run: draws it at once and records it. With no new vertices nothing is drawn or
// recorded, so calling it again costs nothing.
void SdlPainter::flush() {
    const std::size_t vertexCount = vertices_.size() - runVertex_, indexCount = indices_.size() - runIndex_;
    if (vertexCount > 0) {
        // Holds offsets instead of pointers, since the arrays may move as later shapes are added.
        Op op{Op::Geometry, runTexture_, runVertex_, vertexCount, runIndex_, indexCount, {}, false};
        run(op);
        ops_.push_back(op);
    }
    runVertex_ = vertices_.size();
    runIndex_ = indices_.size();
}

// Carries out one step, both when it is first recorded and when repaint() repeats it, so the two
// cannot differ.
void SdlPainter::run(const Op& op) {
    if (op.kind == Op::Clip) {
        SDL_RenderSetClipRect(renderer_, op.clipped ? &op.clip : nullptr);
        return;
    }
    // The vertex pointer starts at the run's first vertex, which is why the indices count from the
    // run and not from the whole array.
    SDL_RenderGeometry(renderer_, op.texture, vertices_.data() + op.firstVertex, static_cast<int>(op.vertexCount),
                       indices_.data() + op.firstIndex, static_cast<int>(op.indexCount));
}

// Callers flush first; otherwise triangles added under the old clip would be drawn under the new
// one.
void SdlPainter::setClip(const SDL_Rect* clip) {
    Op op{Op::Clip, nullptr, 0, 0, 0, 0, clip ? *clip : SDL_Rect{}, clip != nullptr};
    run(op);
    ops_.push_back(op);
}

SdlImage SdlPainter::picture(const std::shared_ptr<Texture>& texture) {
    const Texture* t = texture.get();
    // Notes the size and pixel address of each texture used, for shownUnchanged(). Only the last
    // entry is compared, so textures used in turn are listed again, which costs a little time but
    // changes no result.
    if (t && (shown_.empty() || shown_.back().texture != t))
        shown_.push_back({t, t->width(), t->height(), t->pixels().data()});
    return textures_.get(texture);
}

// Compares sizes and the address of the pixels, not their content. The entries do not own their
// textures, so these must still exist when repaint() is called.
bool SdlPainter::shownUnchanged() const {
    for (const Shown& s : shown_)
        if (s.texture->width() != s.width || s.texture->height() != s.height || s.texture->pixels().data() != s.pixels)
            return false;
    return true;
}

void SdlPainter::beginRecording() {
    ops_.clear();
    shown_.clear();
    vertices_.clear();
    indices_.clear();
    runVertex_ = runIndex_ = 0;
    replayable_ = true;
    // Taken before anything is drawn: if the atlas changes generation during the frame, the number
    // is already out of date and repaint() refuses.
    generation_ = atlas_.generation();
}

// The recorded vertices and clips are window pixels, so a different viewport rules them out. On
// false nothing has been drawn; on true the recording is left as it was and can be repeated again.
bool SdlPainter::repaint(const SdlViewport& viewport) {
    if (!replayable_ || generation_ != atlas_.generation() || !(viewport == viewport_) || !shownUnchanged())
        return false;
    for (const Op& op : ops_) run(op);
    return true;
}

void SdlPainter::pushClip(const Rect& clip) {
    flush();
    SDL_FPoint a = viewport_.toWindow(clip.min()), b = viewport_.toWindow(clip.max());
    // Rounds outwards so that partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21.
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    // The outer clip was itself cut to those around it, so cutting to the last one is enough.
    if (!clips_.empty()) {
        const SDL_Rect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    // Clips that do not overlap would give a negative size; it becomes 0, which marks the clip as
    // empty.
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    clips_.push_back(r);
    clippedAway_ = r.w == 0 || r.h == 0;
    // An empty clip is kept on the stack for its pop but not given to the renderer; paint() skips
    // the drawing commands instead.
    if (!clippedAway_) setClip(&r);
}

void SdlPainter::popClip() {
    // A pop without a push is ignored.
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    if (clips_.empty()) {
        clippedAway_ = false;
        setClip(nullptr);
        return;
    }
    // Back to the enclosing clip, which was stored already cut. If that one is empty too, drawing
    // stays off.
    const SDL_Rect& r = clips_.back();
    clippedAway_ = r.w == 0 || r.h == 0;
    if (!clippedAway_) setClip(&r);
}

// Drops clips that were never popped, so they cannot carry over into the next frame. The flush
// comes first so waiting triangles keep the clip they were added under.
void SdlPainter::resetClip() {
    flush();
    clips_.clear();
    clippedAway_ = false;
    setClip(nullptr);
}

}  // namespace engine
