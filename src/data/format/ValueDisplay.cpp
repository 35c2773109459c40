#include "src/data/format/ValueDisplay.h"

#include <vector>

#include "src/core/utils/CommonUtils.h"

namespace game::display {
namespace {
std::string shown(float value, bool isPercentage, SignOption signOption) {
    const float product = value * static_cast<float>(isPercentage ? 100 : 1);
    return NumberFormat::formatNumber(product, signOption, NumberFormat::kEmptyAffix, isPercentage ? kPercentageSuffix : NumberFormat::kEmptyAffix);
}

template <class List, class Show>
std::string fill(const std::string& content, const List& list, Show show) {
    std::vector<FormatArg> args;
    for (const auto& value : list) args.emplace_back(show(value));
    return CommonUtils::FormatString(content, args);
}
}  // namespace

std::string getDisplayedValue(const ValueFormation& value, SignOption signOption) { return shown(value.value, value.isPercentage, signOption); }

std::string getDisplayedValue(const ValueIncrement& value, int upgradedLevel, SignOption signOption) {
    return shown(value.getValue(upgradedLevel), value.isPercentage, signOption);
}

std::string getFormattedContent(const StringFormation& formation) {
    return fill(formation.content, formation.listValue, [](const ValueFormation& v) { return getDisplayedValue(v); });
}

std::string getFormattedContent(const StringValueIncrement& formation, int upgradedLevel, SignOption signOption) {
    return fill(formation.content, formation.listValue, [&](const ValueIncrement& v) { return getDisplayedValue(v, upgradedLevel, signOption); });
}

}  // namespace game::display
