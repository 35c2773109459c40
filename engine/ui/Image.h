#pragma once
// A picture: a sprite (or, without art, a placeholder labelled with the object's name) tinted by its
// colour; the grey flag draws in grey scale. A sprite pixel is a canvas unit. Sliced images keep the sprite's
// border at its size while the rectangle changes, tiled ones repeat its middle (SpriteMesh::sliced); without a
// border both draw like simple ones. Filled images show fillAmount (0..1) of themselves.
#include <functional>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;
class Texture;

// What drawing needs to know of a sprite: its texture, its part of it and its native size in pixels.
struct SpriteView {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Vector2 size;
    Vector4 border;  // left, bottom, right, top, in pixels
};

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin, where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90, the corner it turns on: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    // Radial180, the edge whose middle it turns on: 0 bottom, 1 left, 2 top, 3 right.
    // Radial360, from the centre towards: 0 top, 1 right, 2 bottom, 3 left.
    // Radial fills turn clockwise unless fillClockwise is off; the defaults fill from the left, from the bottom
    // and, radially, clockwise from the top. They are drawn as triangles (see SpriteMesh::radial).

    // How the running engine's images read sprites: their texture, rectangle and pixel size by default; tests
    // may put their own in (an empty reader restores the default; setting one needs a running engine).
    using SpriteReader = std::function<SpriteView(const Sprite&)>;
    static void setSpriteReader(SpriteReader reader);
    static SpriteView readSprite(const Sprite* sprite);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Tells the layout pass: the picture's size is the image's preferred size.
    void setSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not-a-number counts as 0.
    void setFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool v) { fillClockwise_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool v) { preserveAspect_ = v; }
    // The grey-scale material.
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }

    // Simple images show their picture shifted by this much (fractions of the picture, y up), wrapped round.
    Vector2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vector2 offset) { textureOffset_ = offset; }

    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void populate(const UiDrawContext& ctx) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool grey_ = false;
    Vector2 textureOffset_{0, 0};
};

}  // namespace engine
