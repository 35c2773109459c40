#pragma once
// Display texts of the value formations of design data: a percentage is shown times 100 with the
// percentage suffix, and a content text is filled with one display text per value ({0}, {1} ...).
#include <string>
#include <string_view>

#include "src/data/design/ValueFormations.h"
#include "src/data/format/NumberFormat.h"

namespace game::display {

inline constexpr std::string_view kPercentageSuffix = "%";

std::string getDisplayedValue(const ValueFormation& value, SignOption signOption = SignOption::Auto);
// The grown value at upgradedLevel.
std::string getDisplayedValue(const ValueIncrement& value, int upgradedLevel, SignOption signOption);
std::string getFormattedContent(const StringFormation& formation);
std::string getFormattedContent(const StringValueIncrement& formation, int upgradedLevel, SignOption signOption);
// As getFormattedContent, for a content that is a key of the text table, as the design data's are.
std::string getFormattedText(const StringFormation& formation);

}  // namespace game::display
