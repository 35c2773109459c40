/*
 * Shows one float as text, with percentages scaled by 100 and given their suffix.
 */
#include "src/data/format/ValueFormation.h"

#include "src/data/format/ValueDisplay.h"

namespace game {

std::string ValueFormation::getPercentageSuffix() const { return isPercentage ? std::string(display::kPercentageSuffix) : std::string(); }

std::string ValueFormation::getDisplayedValue(SignOption signOption) const { return displayed(value, isPercentage, signOption); }

// Static and fed the number as an argument, so ValueIncrement can show a grown value or an
// increment without storing it in value. For example, 0.25 as a percentage gives 25%.
std::string ValueFormation::displayed(float value, bool isPercentage, SignOption signOption) {
    // Single precision on purpose: the shown digits follow the float product.
    const float product = value * static_cast<float>(isPercentage ? 100 : 1);
    const std::string_view suffix = isPercentage ? display::kPercentageSuffix : display::NumberFormat::kEmptyAffix;
    return display::NumberFormat::formatNumber(product, signOption, display::NumberFormat::kEmptyAffix, suffix);
}

}  // namespace game
