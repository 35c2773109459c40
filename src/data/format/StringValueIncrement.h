#pragma once
// A description text whose numbers grow with an upgrade level.
#include <string>
#include <vector>

#include "src/data/format/ValueIncrement.h"

namespace game {

struct StringValueIncrement {
    std::string content;
    std::vector<ValueIncrement> listValue;

    std::string getFormattedContent(int upgradedLevel, SignOption signOption) const;
    std::string getHighlightedContent(int upgradedLevel, const std::string& colorCode, float highlightScale) const;
};

}  // namespace game
