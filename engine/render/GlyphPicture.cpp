/*
 * Turns the fields of a GlyphPicture into one string for use as a cache key; a new field that
 * affects the drawing must be added to it.
 */
#include "engine/render/GlyphPicture.h"

#include <cstdio>

namespace engine {
namespace {
void appendColor(std::string& out, Color c) {
    const Color32 q = Color32::fromColor(c);
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x;", q.r, q.g, q.b, q.a);
    out += text;
}
}  // namespace

std::string GlyphPicture::key() const {
    std::string out;
    // The terminator keeps the lists {"a", "b"} and {"ab"} apart.
    for (const std::string& g : glyphs) out += g + '\x1f';
    out += std::to_string(pips) + ';' + std::to_string(static_cast<int>(shape)) + ';';
    appendColor(out, background);
    appendColor(out, outline);
    appendColor(out, tint);
    out += std::to_string(outlineWidth) + ';' + (flipX ? 'f' : '-') + (shadow ? 's' : '-') + ';' + std::to_string(size);
    return out;
}

}  // namespace engine
