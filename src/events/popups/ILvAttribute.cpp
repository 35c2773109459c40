/*
 * Fills a stat row, splitting the joined stat name into words and skipping a text field that is
 * not set.
 */
#include "src/events/popups/ILvAttribute.h"

#include <regex>

namespace game {

std::string ILvAttribute::FormatString(const std::string& input) {
    // Needs a lowercase letter or digit before the capital, so "MaxHP" becomes "Max HP".
    static const std::regex kWordStart("([a-z0-9])([A-Z])");
    return std::regex_replace(input, kWordStart, "$1 $2");
}

void ILvAttribute::setData(const std::string& textAttribute, const std::string& value) {
    if (textDescription) textDescription->setText(FormatString(textAttribute));
    if (textValue) textValue->setText(value);
}

}  // namespace game
