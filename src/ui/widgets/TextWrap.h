#pragma once
// Text has no wrapping of its own: a description written as one line is broken at its spaces into lines that
// each fit the text's rectangle across, as measured by the text itself.
#include <string>

namespace engine {
class Text;
}

namespace game {

// Sets content on text, broken at spaces where a line would run wider than the text's rectangle. A single
// word wider than the rectangle stays whole on its line; line breaks already in content are kept.
void setTextWrapped(engine::Text& text, const std::string& content);

}  // namespace game
