/*
 * Turns a sprite, its draw mode and its material into quads for the DrawContext. Drawing first
 * reduces the sprite to a Picture, which has usable defaults even without a sprite, and then takes
 * one of three paths: wrapped pieces for a scrolled simple sprite, a single quad for other simple
 * or untextured ones, and SpriteMesh pieces for sliced or tiled ones. Size and pivot place the
 * rectangle around the object's origin in each path.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace engine {
namespace {

struct Picture {
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
};

Picture pictureOf(const Sprite* sprite) {
    Picture p;
    if (!sprite) return p;
    p.size = sprite->size();
    p.pivot = sprite->pivot;
    p.texture = sprite->texture;
    // A texture without width or height keeps the default uv, which avoids dividing by zero.
    if (p.texture && p.texture->width() > 0 && p.texture->height() > 0) {
        float w = static_cast<float>(p.texture->width()), h = static_cast<float>(p.texture->height());
        // Pixels become fractions of the texture: x 32 and width 64 in a texture 256 wide give
        // 0.125 and 0.25.
        p.uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
    }
    return p;
}

}  // namespace

void SpriteRenderer::setDrawMode(SpriteDrawMode mode) {
    // Without this, leaving simple mode would draw at the initial size of zero. It runs only until
    // a size is set, and setSize marks that, so a size chosen earlier or taken here survives later
    // mode and sprite changes.
    if (mode != SpriteDrawMode::Simple && !sizeSet_) setSize(nativeSize());
    drawMode_ = mode;
}

Vector2 SpriteRenderer::size() const { return drawMode_ == SpriteDrawMode::Simple ? nativeSize() : size_; }

void SpriteRenderer::setSize(Vector2 size) {
    // The order of the arguments matters: std::max returns its first one when the second is NaN,
    // so NaN becomes 0 just as negative sizes do.
    size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    sizeSet_ = true;
}

Vector2 SpriteRenderer::nativeSize() const { return pictureOf(sprite_.get()).size; }

Rect SpriteRenderer::localRect() const {
    Vector2 s = size(), pivot = pictureOf(sprite_.get()).pivot;
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const {
    Rect r = localRect();
    const Transform& t = *transform();
    // All four corners are transformed because, under rotation, any of them may be the outermost.
    // The box starts as a point at the first corner and grows from there.
    Vector3 first = t.transformPoint({r.x, r.y, 0});
    Bounds b{first, {}};
    b.encapsulate(t.transformPoint({r.x, r.y + r.height, 0}));
    b.encapsulate(t.transformPoint({r.x + r.width, r.y, 0}));
    b.encapsulate(t.transformPoint({r.x + r.width, r.y + r.height, 0}));
    return b;
}

void SpriteRenderer::draw(DrawContext& context) {
    // A whole command is only made up front for the sliced pieces: a plain sprite fills its own in place.
    const Color color = color_ * materialColor();
    if (color.a <= 0) return;
    Picture picture = pictureOf(sprite_.get());
    const Vector2 s = drawMode_ == SpriteDrawMode::Simple ? picture.size : size_;
    // The same rectangle as localRect(), worked out from the picture already at hand. Keep the two
    // in step, since bounds() relies on localRect().
    const Rect rect{-picture.pivot.x * s.x, -picture.pivot.y * s.y, s.x, s.y};
    const DrawContext::Placement placement = context.placementOf(*transform());
    const Material* mat = sharedMaterial().get();
    const Vector2 offset = mat ? mat->mainTextureOffset() : Vector2{0, 0};
    if (drawMode_ == SpriteDrawMode::Simple && picture.texture && (offset.x != 0 || offset.y != 0)) {
        // A scrolled picture is cut into the pieces that wrap around.
        DrawCommand command;
        command.color = color;
        command.texture = std::move(picture.texture);
        for (const SpriteMesh::Piece& piece : SpriteMesh::scrolled(rect, picture.uv, offset)) {
            DrawCommand part = command;
            part.uv = piece.uv;
            context.addQuad(placement, piece.rect, std::move(part), flipX_, flipY_);
        }
        return;
    }
    if (drawMode_ == SpriteDrawMode::Simple || !picture.texture) {
        // The context may return null, in which case nothing is filled in.
        if (DrawCommand* c = context.newQuad(placement, rect, flipX_, flipY_)) {
            c->color = color;
            c->uv = picture.uv;
            if (picture.texture)
                c->texture = std::move(picture.texture);
            else
                c->label = gameObject()->name();
        }
        return;
    }
    DrawCommand command;
    command.color = color;
    command.texture = std::move(picture.texture);
    command.uv = picture.uv;
    // sprite_ cannot be null here: only a sprite supplies a texture, and untextured pictures have
    // returned above.
    const float ppu = sprite_->pixelsPerUnit;
    const Vector4 b = sprite_->border;
    // The border is stored in pixels but sliced() needs the units of picture.size, so 20 pixels at
    // 100 per unit become 0.2.
    const Vector4 border{b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu};
    for (const SpriteMesh::Piece& piece :
         SpriteMesh::sliced(rect, picture.uv, picture.size, border, drawMode_ == SpriteDrawMode::Tiled)) {
        // Each piece gets its own copy of the command, because addQuad is handed the copy to
        // consume and the next piece needs the original.
        DrawCommand part = command;
        part.uv = piece.uv;
        context.addQuad(placement, piece.rect, std::move(part), flipX_, flipY_);
    }
}

}  // namespace engine
