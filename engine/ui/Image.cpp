/*
 * Turns a sprite and the image's settings into draw commands. populate() reads the sprite through
 * readSprite(), fits the rectangle to its aspect, works out the colour, crops for a fill and then
 * emits triangles, pieces or one quad, so each step works on the rectangle and uv left by the one
 * before. The preferred sizes come from the same reading, which is why changing the sprite or the
 * reader also tells LayoutRebuilder that its inputs changed.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiWorld.h"

namespace engine {
namespace {
// A sprite's texture, its rectangle as texture coordinates (origin top left) and its size in pixels.
SpriteView viewOf(const Sprite& sprite) {
    SpriteView v;
    v.size = sprite.rect.size();
    v.border = sprite.border;
    v.texture = sprite.texture;
    // Without a texture, or with one of zero size, uv keeps its default of the whole picture and
    // nothing is divided by zero. A rectangle at (64, 0) of 32x32 in a 128x64 texture gives uv
    // (0.5, 0, 0.25, 0.5).
    if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        float w = static_cast<float>(sprite.texture->width()), h = static_cast<float>(sprite.texture->height());
        v.uv = {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h};
    }
    return v;
}

Color greyed(Color c) {
    // The weights add up to 1, so white stays white; pure red becomes a grey of 0.299. Alpha is
    // kept.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}
}  // namespace

void Image::setSpriteReader(SpriteReader r) {
    UiWorld::get().setSpriteReader(std::move(r));
    LayoutRebuilder::noteInputChange();  // it answers every image's preferred size
}

SpriteView Image::readSprite(const Sprite* sprite) {
    // No sprite gives the default view: no texture and a size of zero, so the preferred size is 0
    // and setNativeSize() leaves the rectangle alone.
    if (!sprite) return {};
    UiWorld* ui = UiWorld::find();
    return ui && ui->spriteReader() ? ui->spriteReader()(*sprite) : viewOf(*sprite);
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    LayoutRebuilder::noteInputChange();
}

// Not-a-number is tested first because it fails every ordered comparison, so a clamp cannot be
// relied on to catch it.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : mathf::clamp01(amount); }

void Image::setNativeSize() {
    SpriteView v = readSprite(sprite_.get());
    RectTransform* rt = rectTransform();
    if (!rt || v.size.x <= 0 || v.size.y <= 0) return;
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, v.size.x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, v.size.y);
}

float Image::preferredWidth() const { return readSprite(sprite_.get()).size.x; }
float Image::preferredHeight() const { return readSprite(sprite_.get()).size.y; }

void Image::populate(const UiDrawContext& ctx) const {
    SpriteView view = readSprite(sprite_.get());
    Rect r = ctx.rect;
    Rect uv = view.uv;
    // Without a texture there is nothing to cut up: a sliced or tiled image then keeps its aspect
    // if asked to and ends as the single quad at the bottom.
    const bool pieces = (type_ == Type::Sliced || type_ == Type::Tiled) && view.texture;

    // Sliced and tiled pictures fill their rectangle by design.
    if (preserveAspect_ && !pieces && view.size.x > 0 && view.size.y > 0 && r.width > 0 && r.height > 0) {
        Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
        float aspect = view.size.x / view.size.y;
        // The rectangle is too wide for the picture, so its width shrinks and the pivot shares out
        // the spare room. A square sprite in a 200x100 rectangle gets a width of 100, and a pivot
        // of 0.5 moves it 50 to the right.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }

    Color col = drawColor(ctx.groupAlpha);
    // Greyed after tinting, so the tint counts only through its brightness.
    col = grey_ ? greyed(col) : col;
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        // Relies on the enum listing the radial methods last. A full radial fill skips the
        // triangles and falls through to the plain quad.
        if (fillMethod_ >= FillMethod::Radial90 && fillAmount_ < 1) {
            const int quarters = fillMethod_ == FillMethod::Radial90 ? 1 : fillMethod_ == FillMethod::Radial180 ? 2 : 4;
            SpriteMesh::Triangles t = SpriteMesh::radial(r, uv, quarters, fillOrigin_, fillClockwise_, fillAmount_);
            DrawCommand c = ctx.command(DrawCommand::Kind::Mesh, r);
            c.color = col;
            c.texture = view.texture;
            c.vertices.reserve(t.positions.size());
            for (std::size_t i = 0; i < t.positions.size(); ++i)
                c.vertices.push_back({ctx.toScreen(t.positions[i]), t.uvs[i]});
            c.indices = std::move(t.indices);
            ctx.list.add(std::move(c));
            return;
        }
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // An origin other than 1 counts as 0 here.
        bool fromEnd = fillMethod_ <= FillMethod::Vertical && fillOrigin_ == 1;
        if (horizontal) {
            // Rectangle and uv shrink by the same share, so the picture is cropped, not squeezed.
            // At 0.25 of a width of 200 from the right, the rectangle moves by 150 and is 50 wide,
            // and a full uv starts at 0.75.
            float w = r.width * fillAmount_, uw = uv.width * fillAmount_;
            if (fromEnd) {
                r.x += r.width - w;
                uv.x += uv.width - uw;
            }
            r.width = w;
            uv.width = uw;
        } else if (fillMethod_ == FillMethod::Vertical) {
            // uv runs downwards: the bottom of the picture is the far end of its v range.
            float h = r.height * fillAmount_, uh = uv.height * fillAmount_;
            // From the top the rectangle moves up and uv keeps its start; from the bottom it is
            // the other way round. At 0.25 with a full uv, filling from the bottom shows v from
            // 0.75 to 1.
            if (fromEnd)
                r.y += r.height - h;
            else
                uv.y += uv.height - uh;
            r.height = h;
            uv.height = uh;
        }
    }

    if (pieces) {
        for (const SpriteMesh::Piece& piece : SpriteMesh::sliced(r, uv, view.size, view.border, type_ == Type::Tiled)) {
            DrawCommand c = ctx.command(DrawCommand::Kind::Quad, piece.rect);
            c.color = col;
            c.texture = view.texture;
            c.uv = piece.uv;
            ctx.list.add(std::move(c));
        }
        return;
    }
    // Only simple images scroll; a filled one ignores the offset.
    if (type_ == Type::Simple && view.texture && (textureOffset_.x != 0 || textureOffset_.y != 0)) {
        for (const SpriteMesh::Piece& piece : SpriteMesh::scrolled(r, uv, textureOffset_)) {
            DrawCommand c = ctx.command(DrawCommand::Kind::Quad, piece.rect);
            c.color = col;
            c.texture = view.texture;
            c.uv = piece.uv;
            ctx.list.add(std::move(c));
        }
        return;
    }
    // Reached by simple images without an offset, straight fills, full radial fills and anything
    // without a texture that is not a partial radial fill.
    DrawCommand c = ctx.command(DrawCommand::Kind::Quad, r);
    c.color = col;
    c.texture = view.texture;
    c.uv = uv;
    c.label = name();
    ctx.list.add(std::move(c));
}

}  // namespace engine
