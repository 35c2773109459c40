/*
 * Computes panel pictures pixel by pixel from a table of styles. A style is looked up by name,
 * then painted from the signed distance between a pixel's centre and a rounded square, while its
 * nine-slice border is worked out separately from the same radius and outline width. Painting and
 * border must agree on the geometry: a larger inset or radius in one needs the same change in the
 * other, or corners get stretched.
 */
#include "engine/render/PanelPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::vector<PanelStyle>& PanelPainter::styles() {
    static const std::vector<PanelStyle> kStyles = {
        {"panel", {0.16f, 0.19f, 0.27f, 1}, {0.45f, 0.52f, 0.68f, 1}, 18, 3, 0.08f},
        {"popup", {0.96f, 0.91f, 0.80f, 1}, {0.45f, 0.29f, 0.16f, 1}, 24, 5, 0.05f},
        {"frame", {0, 0, 0, 0}, {0.95f, 0.78f, 0.30f, 1}, 16, 5, 0},
        {"button", {0.30f, 0.72f, 0.33f, 1}, {0.12f, 0.36f, 0.14f, 1}, 20, 4, 0.25f},
        {"buttonBlue", {0.25f, 0.55f, 0.90f, 1}, {0.10f, 0.25f, 0.50f, 1}, 20, 4, 0.25f},
        {"buttonRed", {0.88f, 0.30f, 0.27f, 1}, {0.45f, 0.11f, 0.10f, 1}, 20, 4, 0.25f},
        {"buttonGrey", {0.55f, 0.57f, 0.60f, 1}, {0.28f, 0.29f, 0.31f, 1}, 20, 4, 0.2f},
        {"tab", {0.35f, 0.31f, 0.52f, 1}, {0.18f, 0.15f, 0.30f, 1}, 14, 3, 0.15f},
        {"tabSelected", {0.98f, 0.80f, 0.32f, 1}, {0.55f, 0.36f, 0.08f, 1}, 14, 3, 0.2f},
        {"slot", {0.10f, 0.11f, 0.16f, 0.75f}, {0.30f, 0.33f, 0.42f, 1}, 12, 2, 0},
    };
    return kStyles;
}

std::optional<PanelStyle> PanelPainter::find(std::string_view name) {
    for (const PanelStyle& s : styles())
        if (s.name == name) return s;
    return std::nullopt;
}

Vector4 PanelPainter::border(const PanelStyle& style) {
    // The shape starts one pixel inside the texture, so a corner reaches past its radius. Radius
    // 18 with outline 3 gives 20, leaving 24 of the 64 pixels to stretch.
    const float side = static_cast<float>(std::max(style.radius, style.outlineWidth) + 2);
    return {side, side, side, side};
}

Texture PanelPainter::paint(const PanelStyle& style) {
    Texture texture = Texture::create(kSide, kSide);
    const float half = kSide / 2.0f, r = static_cast<float>(style.radius), w = static_cast<float>(style.outlineWidth);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float qx = std::abs(static_cast<float>(x) + 0.5f - half) - half + 1 + r;
            const float qy = std::abs(static_cast<float>(y) + 0.5f - half) - half + 1 + r;
            // Distance to the rounded edge, negative inside.
            const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            // Coverage of the whole shape and of the part within the outline, each fading over one
            // pixel; at d = 0 outer is 0.5. Their difference is the outline ring.
            const float outer = std::clamp(0.5f - d, 0.0f, 1.0f), inner = std::clamp(0.5f - (d + w), 0.0f, 1.0f);
            Color fill = style.fill;
            if (y < kSide / 2) fill = Color::lerpUnclamped(fill, Color::white().withAlpha(fill.a), style.gloss);
            // Fill over outline, in straight alpha.
            const float a = style.outline.a * (outer - inner) + fill.a * inner;
            // Dividing by a undoes the alpha weighting; a clear pixel has nothing to divide by.
            Color c = a > 0 ? (style.outline * (style.outline.a * (outer - inner)) + fill * (fill.a * inner)) * (1 / a)
                            : Color::clear();
            c.a = a;
            texture.setPixel(x, y, Color32::fromColor(c));
        }
    return texture;
}

}  // namespace engine
