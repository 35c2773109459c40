/*
 * Breaks text greedily at spaces to fit the label's width, using the label itself to measure, and
 * keeps the content's own line breaks.
 */
#include "src/ui/widgets/TextWrap.h"

#include <sstream>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void setTextWrapped(engine::Text& text, const std::string& content) {
    engine::RectTransform* rect = text.rectTransform();
    const float width = rect ? rect->rect().width : 0;
    // Without a usable width nothing can be measured, so the content goes in unwrapped.
    if (width <= 0) {
        text.setText(content);
        return;
    }
    auto fits = [&](const std::string& line) {
        // Measuring overwrites the label's text, which is why the finished text must be set at the
        // end.
        text.setText(line);
        return text.preferredWidth() <= width;
    };
    std::string wrapped;
    std::istringstream paragraphs(content);
    bool firstParagraph = true;
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!firstParagraph) wrapped += '\n';
        firstParagraph = false;
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            // The first word of a line is taken unmeasured, so a word wider than the label stays
            // whole on its own line.
            if (line.empty()) line = word;
            else if (fits(line + " " + word)) line += " " + word;
            else {
                wrapped += line + '\n';
                line = word;
            }
        }
        wrapped += line;
    }
    text.setText(wrapped);
}

}  // namespace game
