#pragma once
// A description text filled from 64-bit numbers.
#include <string>
#include <vector>

#include "src/data/format/ValueFormationLong.h"

namespace game {

struct StringFormationLong {
    std::string content;
    std::vector<ValueFormationLong> listValue;

    std::string getFormattedContentPercentage() const;
    std::string getHighlightedContent(const std::string& colorCode) const;
};

}  // namespace game
