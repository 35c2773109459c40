#pragma once
// A description text: a composite format text ({0}, {1} ...) and the numbers that fill it.
#include <string>
#include <vector>

#include "src/data/format/ValueFormation.h"

namespace game {

struct StringFormation {
    std::string content;
    std::vector<ValueFormation> listValue;

    // The raw values (a percentage is not multiplied by 100); 0 when the list is shorter.
    float firstValue() const { return listValue.empty() ? 0.0f : listValue[0].value; }
    float secondValue() const { return listValue.size() < 2 ? 0.0f : listValue[1].value; }

    std::string getFormattedContent() const;
    std::string getHighlightedContentPercentage(const std::string& colorCode) const;
};

}  // namespace game
