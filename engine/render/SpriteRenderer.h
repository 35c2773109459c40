#pragma once
// Draws a sprite in the world around the object's origin. Without a texture (a placeholder sprite, or no
// sprite at all) it draws a labelled quad of the sprite's size in its colour; with no sprite that quad is
// one world unit square. Sliced, a textured sprite is drawn in up to nine parts that keep its border at its
// native size (see SpriteMesh::sliced); tiled, its middle repeats instead of stretching.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Mirror the picture about the object's origin (the sprite's pivot).
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // Simple draws the sprite at its native size; Sliced and Tiled draw it at size().
    SpriteDrawMode drawMode() const { return drawMode_; }
    void setDrawMode(SpriteDrawMode mode);
    // World units. In simple mode, the sprite's native size.
    Vector2 size() const;
    void setSize(Vector2 size);

    // The sprite's native size in world units (one unit square without a sprite).
    Vector2 nativeSize() const;
    // The drawn rectangle in the object's space, before flipping.
    Rect localRect() const;
    Bounds bounds() const override;
    void draw(DrawContext& context) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{0, 0};
    bool sizeSet_ = false;
};

}  // namespace engine
