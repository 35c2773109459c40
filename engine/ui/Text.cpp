/*
 * Parses marked-up text into styled runs, estimates line sizes from character counts and emits
 * draw commands. Setters that affect size compare first and, on a real change, notify the layout
 * system; those that affect parsing also mark the runs stale, and runs() parses again on the next
 * read. layoutLines splits the runs into lines of spans for both the preferred sizes and populate,
 * so span boxes agree with the layout. Spans point into the cached runs, so its result must be
 * used before they are parsed again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

// Each of these changes the preferred size, which layouts read.
void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsDirty_ = true;
    LayoutRebuilder::noteInputChange();
}

void Text::setFontSize(int size) {
    // Clamped before the comparison, so -5 on a size already 0 counts as no change.
    size = std::max(0, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    runsDirty_ = true;
    LayoutRebuilder::noteInputChange();
}

void Text::setFontStyle(FontStyle s) {
    if (s == fontStyle_) return;
    fontStyle_ = s;
    runsDirty_ = true;
    LayoutRebuilder::noteInputChange();
}

void Text::setSupportRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    runsDirty_ = true;
    LayoutRebuilder::noteInputChange();
}

void Text::setLineSpacing(float v) {
    // Comparing bits makes a repeated NaN count as unchanged, where == would see a change every
    // time. The runs stay valid, as parsing does not use the spacing.
    if (std::bit_cast<std::uint32_t>(v) == std::bit_cast<std::uint32_t>(lineSpacing_)) return;
    lineSpacing_ = v;
    LayoutRebuilder::noteInputChange();
}

const std::vector<TextRun>& Text::runs() const {
    if (runsDirty_) {
        runs_ = TextMarkup::parse(text_, static_cast<float>(fontSize_), richText_);
        const bool bold = isBold(fontStyle_), italic = isItalic(fontStyle_);
        for (TextRun& r : runs_) {
            // Markup can add bold or italic to the font style but cannot take it away.
            r.bold = r.bold || bold;
            r.italic = r.italic || italic;
        }
        runsDirty_ = false;
    }
    return runs_;
}

int Text::characterCount() const {
    int n = 0;
    for (const TextRun& r : runs()) n += TextMarkup::codePointCount(r.text);
    return n;
}

std::vector<Text::Line> Text::layoutLines() const {
    std::vector<Line> lines(1);
    auto addSpan = [&](const TextRun& run, std::string_view part) {
        if (part.empty()) return;
        int n = TextMarkup::codePointCount(part);
        // Ten code points at size 20 come to 10 x 20 x 0.55 = 110 units, or 120 in bold.
        float w = static_cast<float>(n) * run.size * (run.bold ? kBoldAdvance : kAdvance);
        lines.back().spans.push_back({std::string(part), &run, n, w});
        lines.back().width += w;
        lines.back().height = std::max(lines.back().height, run.size * kLineHeight * lineSpacing_);
    };
    for (const TextRun& run : runs()) {
        std::string_view rest = run.text;
        for (auto br = rest.find('\n'); br != std::string_view::npos; br = rest.find('\n')) {
            addSpan(run, rest.substr(0, br));
            // A blank line between two breaks has no span to give it a height, so it takes the
            // size of the run that holds the break.
            if (lines.back().height == 0) lines.back().height = run.size * kLineHeight * lineSpacing_;
            lines.emplace_back();
            rest = rest.substr(br + 1);
        }
        addSpan(run, rest);
    }
    // A line still without height, such as the one after a final break, uses the label's own font
    // size: 32 x 1.2 = 38.4 at spacing 1.
    float empty = static_cast<float>(fontSize_) * kLineHeight * lineSpacing_;
    for (Line& l : lines)
        if (l.height == 0) l.height = empty;
    return lines;
}

float Text::preferredWidth() const {
    if (text_.empty()) return 0;
    float w = 0;
    for (const Line& l : layoutLines()) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    // layoutLines returns one line even for empty text, so without this test an empty label would
    // be a line high.
    if (text_.empty()) return 0;
    float h = 0;
    for (const Line& l : layoutLines()) h += l.height;
    return h;
}

void Text::populate(const UiDrawContext& ctx) const {
    if (text_.empty()) return;
    const Color tint = tintColor();
    auto colourOf = [&](const TextRun& run) {
        // Markup replaces the label's colour but still follows its alpha: a run alpha of 0.5 under
        // a label alpha of 0.8 gives 0.4, before tint and group alpha.
        Color base = run.hasColor ? run.color.withAlpha(run.color.a * color().a) : color();
        Color c = base * tint;
        c.a *= ctx.groupAlpha;
        return c;
    };
    const float ppu = ctx.pixelsPerUnit();
    const std::vector<TextRun>& all = runs();
    int visible = visibleCharacterCount();

    // One plain run fully shown: a single command lets the window lay it out exactly.
    if (all.size() == 1 && visible < 0 && all[0].text.find('\n') == std::string::npos) {
        DrawCommand c = ctx.command(DrawCommand::Kind::Text, ctx.rect);
        c.color = colourOf(all[0]);
        c.label = all[0].text;
        c.fontSize = all[0].size * ppu;
        c.alignment = static_cast<int>(alignment_);
        c.bold = all[0].bold;
        c.italic = all[0].italic;
        if (gradient_) c.cornerColors = gradient_->corners();
        ctx.list.add(std::move(c));
        return;
    }

    // Otherwise each span in its estimated box, laid out for the whole text so that a partly revealed
    // text does not move as it grows.
    std::vector<Line> lines = layoutLines();
    float total = 0;
    for (const Line& l : lines) total += l.height;
    const Rect& r = ctx.rect;
    // y grows upwards and lines are placed from the top down. In a rectangle from 0 to 100, text
    // 40 high with a fraction of 0.5 starts at 100 - 60 x 0.5 = 70 and ends at 30.
    float top = r.y + r.height - (r.height - total) * verticalFractionFromTop(alignment_);
    // The gradient spans the text's whole estimated extent; each span takes its part of it.
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const float extentX = r.x + (r.width - widest) * horizontalFraction(alignment_), extentY = top - total;
    auto gradientAt = [&](float x, float y) {
        return gradient_->at({widest > 0 ? (x - extentX) / widest : 0, total > 0 ? (y - extentY) / total : 0});
    };
    int left = visible < 0 ? characterCount() : visible;
    for (const Line& line : lines) {
        float x = r.x + (r.width - line.width) * horizontalFraction(alignment_);
        for (const Span& p : line.spans) {
            if (left <= 0) return;
            std::string_view shown = TextMarkup::prefix(p.text, left);
            // With 5 code points to show and spans of 3 and 4, the first leaves 2, the second uses
            // them up, and the next span ends the drawing.
            left -= std::min(left, p.characters);
            DrawCommand c = ctx.command(DrawCommand::Kind::Text, {x, top - line.height, p.width, line.height});
            c.color = colourOf(*p.run);
            c.label = std::string(shown);
            c.fontSize = p.run->size * ppu;
            // The label's alignment already went into x and top; applying it again inside the box
            // would shift a partly shown span.
            c.alignment = static_cast<int>(TextAnchor::MiddleLeft);
            c.bold = p.run->bold;
            c.italic = p.run->italic;
            if (gradient_) {
                // Corners go bottom left, top left, top right, bottom right. Neighbouring spans
                // sample the same x where they meet, so the gradient continues across them.
                const float x1 = x + p.width, y0 = top - line.height;
                c.cornerColors = std::array<Color, 4>{gradientAt(x, y0), gradientAt(x, top), gradientAt(x1, top),
                                                      gradientAt(x1, y0)};
            }
            ctx.list.add(std::move(c));
            x += p.width;
        }
        top -= line.height;
    }
}

}  // namespace engine
