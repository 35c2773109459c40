/*
 * Draws text as a single command at the object's screen position and estimates its world box from
 * a count of lines and code points. Both rest on lineHeight(), so font size, character size and
 * vertical scale affect the drawn text and the box alike.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Encoding.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {
constexpr float kAverageGlyphWidth = 0.55f;  // of the line height, for DejaVu Sans

// Code points of the longest line, and the number of lines.
std::pair<int, int> measure(const std::string& text) {
    int longest = 0, current = 0, lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        // decode has to move i forward, as the loop has no step of its own. For "ab\nc" the result
        // is 2 columns and 2 lines; an empty text still counts as one line.
        if (Utf8::decode(text, i) == U'\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else {
            ++current;
        }
    }
    // The last line has no newline after it to record its length, so it is compared here.
    return {std::max(longest, current), lines};
}
}  // namespace

float TextMesh::lineHeight() const {
    // The absolute value keeps the height positive when the object is mirrored vertically.
    return characterSize_ * static_cast<float>(fontSize_) / 10.0f * std::abs(transform()->lossyScale().y);
}

Bounds TextMesh::bounds() const {
    auto [columns, lines] = measure(text_);
    float h = lineHeight() * static_cast<float>(lines);
    float w = lineHeight() * kAverageGlyphWidth * static_cast<float>(columns);
    int a = static_cast<int>(anchor_);
    // The anchor's place within the text box, from its top left.
    float ax = 0.5f * static_cast<float>(a % 3), ay = 0.5f * static_cast<float>(a / 3);
    Vector3 origin = transform()->position();
    Vector3 center{origin.x + w * (0.5f - ax), origin.y - h * (0.5f - ay), origin.z};
    return {center, {w / 2, h / 2, 0}};
}

void TextMesh::draw(DrawContext& context) {
    if (text_.empty()) return;
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.label = text_;
    text.color = color_ * materialColor();
    if (text.color.a <= 0) return;
    text.fontSize = lineHeight() * context.pixelsPerUnit();
    // Text less than one pixel high is skipped.
    if (text.fontSize < 1) return;
    text.alignment = static_cast<int>(anchor_);
    text.bold = isBold(fontStyle_);
    text.italic = isItalic(fontStyle_);
    if (gradient_) text.cornerColors = gradient_->corners();
    Vector2 at = context.toScreen(transform()->position());
    // All four corners get the same point, so the command carries a position and no area; the
    // alignment goes with it as the anchor's number.
    for (auto& corner : text.corners) corner = at;
    context.add(std::move(text));
}

}  // namespace engine
