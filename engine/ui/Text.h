#pragma once
// A label. Its markup (see TextMarkup) is parsed into runs for drawing. Sizes are estimated, not
// measured, so that layout is the same with and without a window: each code point advances 0.55 of its
// size (0.6 when bold), each line is 1.2 x its largest size x lineSpacing high. Lines break only at
// line breaks in the text. Bold and italic (the font style or markup) are drawn in the font's styles. A colour
// gradient, when set, multiplies the colour across the drawn text, corner by corner.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/VertexGradient.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float kAdvance = 0.55f;
    static constexpr float kBoldAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

    using FontStyle = engine::FontStyle;

    Text() { setRaycastTarget(false); }

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool v);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float v);
    const std::optional<VertexGradient>& colorGradient() const { return gradient_; }
    // None draws the plain colour.
    void setColorGradient(std::optional<VertexGradient> gradient) { gradient_ = gradient; }

    // The text split into runs of one style.
    const std::vector<TextRun>& runs() const;
    // Code points shown when all is visible.
    int characterCount() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void populate(const UiDrawContext& ctx) const override;

protected:
    // How many code points are drawn; negative for all.
    virtual int visibleCharacterCount() const { return -1; }

private:
    struct Span {
        std::string text;
        const TextRun* run;
        int characters;
        float width;
    };
    struct Line {
        std::vector<Span> spans;
        float width = 0, height = 0;
    };
    std::vector<Line> layoutLines() const;

    std::string text_;
    int fontSize_ = 32;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1;
    std::optional<VertexGradient> gradient_;
    mutable std::vector<TextRun> runs_;
    mutable bool runsDirty_ = true;
};

}  // namespace engine
