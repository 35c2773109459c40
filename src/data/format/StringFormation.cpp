/*
 * Turns each number of the list into its display text and then puts those texts into the
 * placeholders of content, optionally wrapping them in highlight markup in between.
 */
#include "src/data/format/StringFormation.h"

#include "src/core/utils/CommonUtils.h"

namespace game {
namespace {
std::vector<std::string> shownValues(const std::vector<ValueFormation>& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const ValueFormation& value : list) texts.push_back(value.getDisplayedValue(SignOption::Auto));
    return texts;
}

// List order decides the placeholder: the first text fills {0}, the second {1}.
std::string fill(const std::string& content, const std::vector<std::string>& texts) {
    const std::vector<FormatArg> args(texts.begin(), texts.end());
    return CommonUtils::FormatString(content, args);
}
}  // namespace

std::string StringFormation::getFormattedContent() const { return fill(content, shownValues(listValue)); }

std::string StringFormation::getHighlightedContentPercentage(const std::string& colorCode) const {
    // A named local is needed because getHighlightedText edits the vector it is given; listValue
    // itself stays untouched.
    std::vector<std::string> texts = shownValues(listValue);
    return fill(content, display::NumberFormat::getHighlightedText(colorCode, texts));
}

}  // namespace game
