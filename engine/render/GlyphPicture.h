#pragma once
// What one picture of the art table is made of: colour glyphs over an optional background shape, or the pips
// of a die face, or nothing but a generated panel (see PanelPainter). Sizes are in pixels of the picture.
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum class PictureShape { None, Circle, RoundedSquare, Shield };

struct GlyphPicture {
    // UTF-8, one picture each: the first fills the picture, the others sit small in the lower right corner.
    std::vector<std::string> glyphs;
    int pips = 0;  // 1..6 draws a die face instead of glyphs
    PictureShape shape = PictureShape::None;
    Color background = Color::white();
    Color outline = Color::clear();
    float outlineWidth = 0.06f;  // of the picture's side
    Color tint = Color::white();  // multiplies the glyphs only, so badges keep their colours
    bool flipX = false;
    bool shadow = true;
    int size = 96;

    // Names the picture for the cache: equal keys draw equal pixels.
    std::string key() const;
};

}  // namespace engine
