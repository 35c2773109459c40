/*
 * Offers the formation records' own display methods as free functions, adding only a text table
 * lookup for contents that are keys.
 */
#include "src/data/format/ValueDisplay.h"

#include "engine/resources/TextTable.h"

namespace game::display {

std::string getDisplayedValue(const ValueFormation& value, SignOption signOption) { return value.getDisplayedValue(signOption); }

std::string getDisplayedValue(const ValueIncrement& value, int upgradedLevel, SignOption signOption) {
    return value.getDisplayedValue(upgradedLevel, signOption);
}

std::string getFormattedContent(const StringFormation& formation) { return formation.getFormattedContent(); }

std::string getFormattedText(const StringFormation& formation) {
    // The lookup result goes into a temporary formation with a copy of the values, so the design
    // record keeps its key and the text is looked up again on each call.
    return StringFormation{engine::Texts::get(formation.content), formation.listValue}.getFormattedContent();
}

std::string getFormattedContent(const StringValueIncrement& formation, int upgradedLevel, SignOption signOption) {
    return formation.getFormattedContent(upgradedLevel, signOption);
}

}  // namespace game::display
