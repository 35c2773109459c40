#pragma once
// Text in the world, anchored at the object's origin. A line is characterSize × fontSize / 10 world units
// high, times the object's vertical scale.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }
    // Which point of the text sits at the object's origin.
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor a) { anchor_ = a; }

    // World units of one line.
    float lineHeight() const;
    // An estimate without the font: lines of average-width glyphs.
    Bounds bounds() const override;
    void draw(DrawContext& context) override;

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 10;
    float characterSize_ = 1;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
