#pragma once
// A line through a list of points. Its material's main texture runs along the line (stretched once over
// the whole line, or repeated every world unit in tile mode) and the material's texture offset and scale
// move and repeat it, so scrolling the offset scrolls the texture.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void setPositionCount(int count);
    // Out of range: logged, and the origin is returned or nothing is set.
    Vector3 getPosition(int index) const;
    void setPosition(int index, Vector3 position);
    void setPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Points are in world space, or in the object's space when false.
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }

    // World units.
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w; }
    void setWidth(float w) { startWidth_ = endWidth_ = w; }

    Color startColor() const { return startColor_; }
    void setStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void setEndColor(Color c) { endColor_ = c; }
    void setColor(Color c) { startColor_ = endColor_ = c; }

    LineTextureMode textureMode() const { return textureMode_; }
    void setTextureMode(LineTextureMode mode) { textureMode_ = mode; }

    Vector3 worldPosition(int index) const;
    Bounds bounds() const override;
    void draw(DrawContext& context) override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
};

}  // namespace engine
