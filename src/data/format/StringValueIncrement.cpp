/*
 * Fills content with numbers grown to a given upgrade level: shownValues computes and formats each
 * one, and fill places them by position.
 */
#include "src/data/format/StringValueIncrement.h"

#include "src/core/utils/CommonUtils.h"

namespace game {
namespace {
// One level serves the whole list, yet each value applies its own interval: at level 5, an
// interval of 2 gives two increments and an interval of 5 gives one.
std::vector<std::string> shownValues(const std::vector<ValueIncrement>& list, int upgradedLevel, SignOption signOption) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const ValueIncrement& value : list) texts.push_back(value.getDisplayedValue(upgradedLevel, signOption));
    return texts;
}

std::string fill(const std::string& content, const std::vector<std::string>& texts) {
    const std::vector<FormatArg> args(texts.begin(), texts.end());
    return CommonUtils::FormatString(content, args);
}
}  // namespace

std::string StringValueIncrement::getFormattedContent(int upgradedLevel, SignOption signOption) const {
    return fill(content, shownValues(listValue, upgradedLevel, signOption));
}

std::string StringValueIncrement::getHighlightedContent(int upgradedLevel, const std::string& colorCode, float highlightScale) const {
    // Signs are fixed to Auto here, so a negative number keeps its minus and a positive one gets
    // no plus.
    std::vector<std::string> texts = shownValues(listValue, upgradedLevel, SignOption::Auto);
    return fill(content, display::NumberFormat::getHighlightedText(colorCode, highlightScale, texts));
}

}  // namespace game
