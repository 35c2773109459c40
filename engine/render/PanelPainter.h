#pragma once
// Rounded panels, frames and buttons, generated as nine-slice pictures in a few named styles: a small
// texture whose border holds the rounded corners, so that any size draws them unstretched.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct PanelStyle {
    std::string name;
    Color fill;
    Color outline;
    int radius;        // corner radius, texture pixels
    int outlineWidth;  // texture pixels
    float gloss;       // how much lighter the top half is, 0..1
};

class PanelPainter {
public:
    static constexpr int kSide = 64;

    static const std::vector<PanelStyle>& styles();
    static std::optional<PanelStyle> find(std::string_view name);
    // The left, bottom, right and top border that keeps the corners whole.
    static Vector4 border(const PanelStyle& style);
    static Texture paint(const PanelStyle& style);
};

}  // namespace engine
