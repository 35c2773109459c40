/*
 * Shows one 64-bit number as text, multiplying percentages in whole numbers first.
 */
#include "src/data/format/ValueFormationLong.h"

#include "src/data/format/ValueDisplay.h"

namespace game {

std::string ValueFormationLong::getPercentageSuffix() const { return isPercentage ? std::string(display::kPercentageSuffix) : std::string(); }

std::string ValueFormationLong::getDisplayedValue(SignOption signOption) const {
    const std::int64_t product = value * static_cast<std::int64_t>(displayingMultiplier());
    const std::string_view suffix = isPercentage ? display::kPercentageSuffix : display::NumberFormat::kEmptyAffix;
    // The SignOption overloads take float or double, so an uncast 64-bit argument would be
    // ambiguous. Double holds whole numbers exactly up to 2^53.
    return display::NumberFormat::formatNumber(static_cast<double>(product), signOption, display::NumberFormat::kEmptyAffix, suffix);
}

}  // namespace game
