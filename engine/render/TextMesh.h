#pragma once
// Text in the world, anchored at the object's origin. A line is characterSize × fontSize / 10 world units
// high, times the object's vertical scale. Its font style and colour gradient draw as on UI text.
#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/VertexGradient.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"  // which point of the text sits at the object's origin; one enum with UI text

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
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor a) { anchor_ = a; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s) { fontStyle_ = s; }
    const std::optional<VertexGradient>& colorGradient() const { return gradient_; }
    // None draws the plain colour.
    void setColorGradient(std::optional<VertexGradient> gradient) { gradient_ = gradient; }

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
    FontStyle fontStyle_ = FontStyle::Normal;
    std::optional<VertexGradient> gradient_;
};

}  // namespace engine
