/*
 * Turns buffs into display text and adds them to a BuffHolder. The getStringBuffEffect overloads
 * build a key pair from the target and pass it with the value to getStringGrowthBuffEffect, which
 * lays out a short or a long sentence; the words come from the text table. The addBuffTo overloads
 * reduce each kind of buff to a target, a number and a percentage flag for BuffHolder::update.
 */
#include "src/board/player/BuffHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"

namespace game {

namespace {
using display::NumberFormat;
using KeyPair = Pair<std::string, std::string>;

// None, TrueDmg and anything from LimitCount up have no text, which getStatKey turns into an empty
// string.
bool hasStatText(StatType stat) {
    switch (stat) {
        case StatType::None:
        case StatType::TrueDmg: return false;
        default: return static_cast<int>(stat) < static_cast<int>(StatType::LimitCount);
    }
}

// Changes the first byte only. The cast to unsigned char is required, since std::toupper is
// undefined for negative char values.
std::string upperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Zero counts as up.
std::string direction(float value) { return engine::Texts::get(value >= 0 ? "buff.word.up" : "buff.word.down"); }
}  // namespace

std::string BuffHelper::getStatKey(StatType buffStat) {
    return hasStatText(buffStat) ? engine::Texts::get("buff.stat." + enumName(buffStat)) : std::string();
}

// The coin's trigger rate has a phrase of its own; any other target is joined from the lower-case
// entity name and the stat text.
std::string BuffHelper::getBuffTargetPrimaryKey(const BuffTarget& buffTarget) {
    if (buffTarget.entity == EntityType::Coin && buffTarget.stat == StatType::TriggerRate)
        return engine::Texts::get("buff.key.coinTriggerRate");
    return lower(enumName(buffTarget.entity)) + engine::Texts::get("buff.join") + getStatKey(buffTarget.stat);
}

std::string BuffHelper::getBuffTargetSecondaryKey(const BuffTarget& buffTarget) {
    return buffTarget.stat == StatType::DmgTaken ? engine::Texts::get("buff.key.dmgTaken") : std::string();
}

KeyPair BuffHelper::getBuffDescKeyPair(const BuffTarget& buffTarget) {
    return {getBuffTargetPrimaryKey(buffTarget), getStatKey(buffTarget.stat)};
}

// The short form shows the direction as a sign on the number and raises the first letter; the long
// form opens with the up or down word and leaves the number unsigned, so the direction is not
// given twice. The highlight wraps only the increment, so with includeIncrementValue off no colour
// appears.
std::string BuffHelper::getStringGrowthBuffEffect(const ValueIncrement& v, const KeyPair& keys, int upgradedLevel,
                                                  const BuffFormatOption& o) {
    const auto [open, close] = NumberFormat::getHighlightedPrefixSuffix(o.highlightColorCode, 1);
    const std::string growth = o.includeIncrementValue
                                   ? CommonUtils::FormatString(engine::Texts::get("buff.growth"),
                                                               {open, v.getDisplayedIncrementValue(SignOption::AlwaysPositive), close})
                                   : std::string();
    if (o.isShortType)
        return upperFirst(keys.value1 + engine::Texts::get("buff.join") + v.getDisplayedValue(upgradedLevel, SignOption::Always) +
                          growth + keys.value2);
    return direction(v.value) + keys.value1 + engine::Texts::get("buff.joinLong") +
           v.getDisplayedValue(upgradedLevel, SignOption::Never) + growth + keys.value2;
}

// Has no level and no increment, so here the highlight wraps the value itself.
std::string BuffHelper::getStringGrowthBuffEffect(const ValueFormation& f, const KeyPair& keys, const BuffFormatOption& o) {
    const auto [open, close] = NumberFormat::getHighlightedPrefixSuffix(o.highlightColorCode, 1);
    if (o.isShortType)
        return upperFirst(keys.value1 + engine::Texts::get("buff.join") + open + f.getDisplayedValue(SignOption::Always) + close +
                          keys.value2);
    return direction(f.value) + keys.value1 + engine::Texts::get("buff.joinLong") + open + f.getDisplayedValue(SignOption::Never) +
           close + keys.value2;
}

std::string BuffHelper::getStringBuffEffect(const BuffIncrement& buffIncrement, int upgradedLevel, bool includeIncrementValue,
                                            const std::string& highlightColorCode) {
    return getStringGrowthBuffEffect(buffIncrement.buffValue, getBuffDescKeyPair(buffIncrement.target), upgradedLevel,
                                     {buffIncrement.isShortDesc, includeIncrementValue, highlightColorCode});
}

// The false fills includeIncrementValue, which the formation overload does not read.
std::string BuffHelper::getStringBuffEffect(const BuffFormation& buffFormation, const std::string& highlightColorCode) {
    return getStringGrowthBuffEffect(buffFormation.buffValue, getBuffDescKeyPair(buffFormation.target),
                                     {buffFormation.isShortDesc, false, highlightColorCode});
}

// Every entry ends with a line break, the last one too, and an empty list gives an empty string.
// The empty colour code is passed on for each entry.
std::string BuffHelper::getStringBuffEffect(const std::vector<BuffFormation>& listBuffFormation) {
    std::string text;
    for (const BuffFormation& f : listBuffFormation) text += getStringBuffEffect(f, "") + "\n";
    return text;
}

std::string BuffHelper::getStringBuffEffect(const std::vector<BuffIncrement>& listBuffIncrement, int upgradedLevel,
                                            bool includeIncrementValue, const std::string& highlightColorCode) {
    std::string text;
    for (const BuffIncrement& b : listBuffIncrement)
        text += getStringBuffEffect(b, upgradedLevel, includeIncrementValue, highlightColorCode) + "\n";
    return text;
}

// The argument order depends on hasCondition: with a condition its value comes first and the
// buff's second, without one the buff's value is the only argument. The content text must be
// written to match.
std::string BuffHelper::getHighlightFormattedContentPercentage(const StringBuffIncrement& buff, int levelUpgrade,
                                                               const std::string& colorCode) {
    std::vector<std::string> args;
    if (buff.hasCondition) {
        args = {buff.condition.valueFormation.getDisplayedValue(SignOption::Never),
                buff.buffValue.getDisplayedValue(levelUpgrade, SignOption::Auto)};
    } else {
        args = {buff.buffValue.getDisplayedValue(levelUpgrade, SignOption::Never)};
    }
    // Has to come before formatArgs is built, because that vector is filled from args and later
    // changes to args would not reach it.
    NumberFormat::getHighlightedText(colorCode, 1, args);
    std::vector<FormatArg> formatArgs(args.begin(), args.end());
    return CommonUtils::FormatString(buff.content, formatArgs);
}

void BuffHelper::addBuffTo(BuffHolder& output, const BuffFormation& buffFormation) {
    output.update(buffFormation.target, buffFormation.buffValue.value, buffFormation.buffValue.isPercentage);
}

// Entries go in one by one in list order, so two with the same target make two updates.
void BuffHelper::addBuffTo(BuffHolder& output, const std::vector<BuffFormation>& listBuffFormation) {
    for (const BuffFormation& f : listBuffFormation) addBuffTo(output, f);
}

// The level is resolved to a plain number here, so the holder receives no growth data and a later
// upgrade is not reflected by itself.
void BuffHelper::addBuffTo(BuffHolder& output, const BuffIncrement& buffIncrement, int upgradedLevel) {
    output.update(buffIncrement.target, buffIncrement.buffValue.getValue(upgradedLevel), buffIncrement.buffValue.isPercentage);
}

void BuffHelper::addBuffTo(BuffHolder& output, const BuffTarget& buffTarget, float value, bool isPercentage) {
    output.update(buffTarget, value, isPercentage);
}

}  // namespace game
