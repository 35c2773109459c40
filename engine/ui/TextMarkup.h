#pragma once
// The rich-text markup labels understand: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, named colours
// (<color=red>), <size=NN%> (of the label's size), <size=NN> (units), <b>, <i>, each closed by its </tag>.
// Values may be quoted. A tag that is unknown, malformed or closes nothing stays in the text as written;
// a tag left open runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct TextRun {
    std::string text;      // UTF-8, may hold line breaks
    bool hasColor = false;  // otherwise the label's colour
    Color color = Color::white();
    float size = 0;        // in canvas units
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

class TextMarkup {
public:
    // Runs of one style each, in order; empty text gives no runs. Without richText the text is one run.
    static std::vector<TextRun> parse(std::string_view text, float fontSize, bool richText = true);
    // The text the runs show, without markup.
    static std::string plainText(std::string_view text);
    static std::optional<Color> parseColor(std::string_view value);
    // Code points, not bytes.
    static int codePointCount(std::string_view utf8);
    // The first count code points.
    static std::string_view prefix(std::string_view utf8, int count);
};

}  // namespace engine
