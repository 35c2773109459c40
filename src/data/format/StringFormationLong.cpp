/*
 * Fills content from 64-bit numbers in two steps: each value becomes a text under its own
 * percentage rule, then the texts replace the placeholders by position.
 */
#include "src/data/format/StringFormationLong.h"

#include "src/core/utils/CommonUtils.h"

namespace game {
namespace {
std::vector<std::string> shownValues(const std::vector<ValueFormationLong>& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const ValueFormationLong& value : list) texts.push_back(value.getDisplayedValue(SignOption::Auto));
    return texts;
}

std::string fill(const std::string& content, const std::vector<std::string>& texts) {
    const std::vector<FormatArg> args(texts.begin(), texts.end());
    return CommonUtils::FormatString(content, args);
}
}  // namespace

std::string StringFormationLong::getFormattedContentPercentage() const { return fill(content, shownValues(listValue)); }

std::string StringFormationLong::getHighlightedContent(const std::string& colorCode) const {
    // Highlighting must happen between the two steps, while each number is still a separate text;
    // after fill the markup could no longer be placed around the numbers alone.
    std::vector<std::string> texts = shownValues(listValue);
    return fill(content, display::NumberFormat::getHighlightedText(colorCode, texts));
}

}  // namespace game
