#pragma once
// A rectangle of a texture, placed around a pivot, at a given number of pixels per world unit.
// A placeholder has no texture: the renderer draws a labelled shape of its size until real art exists.
#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;  // null for a placeholder
    Rect rect;                          // in texture pixels, origin at the texture's top left
    Vector2 pivot{0.5f, 0.5f};          // normalised within rect
    float pixelsPerUnit = 100;
    // Left, bottom, right and top, in texture pixels: the frame that nine-sliced drawing keeps unstretched.
    // Set it with setBorder, which checks it.
    Vector4 border;

    // Named after the texture. Throws std::invalid_argument for a null texture, a rect that is empty or
    // leaves the texture, or pixelsPerUnit <= 0.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    // The whole texture with a centre pivot.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture);
    // A sprite without art; `size` in pixels gives its native size.
    static std::shared_ptr<Sprite> placeholder(std::string name, Vector2 size = {100, 100});
    // One shared white texel: a flat panel tinted by its image's colour, drawn without a placeholder label.
    static const std::shared_ptr<Sprite>& white();

    // Throws std::invalid_argument for a negative or not-a-number side, or sides wider or higher than rect.
    void setBorder(Vector4 border);
    bool hasBorder() const { return border != Vector4{}; }

    bool isPlaceholder() const { return texture == nullptr; }
    // Native size in world units.
    Vector2 size() const { return rect.size() / pixelsPerUnit; }
};

}  // namespace engine
