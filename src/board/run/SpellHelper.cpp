/*
 * Turns spell design data into display text, mostly through the text table. A training description
 * joins two parts, the names of the affected group's spells and the upgrade's own text with its
 * values; the names come from an index by group that is built on first use.
 */
#include "src/board/run/SpellHelper.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/ValueDisplay.h"

namespace game {

std::string SpellHelper::getSpellClassName(const SpellAsset& spellAsset) {
    // Only these three classes have a text entry; any other gives an empty string.
    switch (spellAsset.spellClass) {
        case SpellClass::Vegetable:
        case SpellClass::Meat:
        case SpellClass::Seafood:
            return engine::Texts::get("spell.class." + std::string(enumName(spellAsset.spellClass)));
        default: return {};
    }
}

// Unlike the overload above, gives the bare enum name without the text table.
std::string SpellHelper::getSpellClassName(SpellClass spellClass) { return std::string(enumName(spellClass)); }

// Nothing else fills the groups: they are the design data's spells, so that a training names what it affects.
const std::map<SpellGroup, std::vector<const SpellAsset*>>& SpellHelper::spellsByGroup() {
    State& st = state();
    // Built once and then reused. The map points into listSpell, so that list must not be
    // reallocated or cleared afterwards.
    if (!st.built) {
        for (const SpellAsset& spell : PersistenceAsset::instance().listSpell) st.byGroup[spell.spellGroup].push_back(&spell);
        st.built = true;
    }
    return st.byGroup;
}

std::string SpellHelper::buildStringListSpellInGroup(SpellGroup spellGroup) {
    const auto& groups = spellsByGroup();
    const auto it = groups.find(spellGroup);
    if (it == groups.end()) return {};
    const std::string& separator = engine::Texts::get("spell.listSeparator");
    std::string out;
    for (const SpellAsset* spell : it->second) {
        // The separator goes before each name but the first, so three names get two separators.
        if (!out.empty()) out += separator;
        out += engine::Texts::get(spell->displayName);
    }
    return out;
}

std::string SpellHelper::getSpellLeveUpgradeDescription(const SpellUpgradeAsset& upgradeAsset) {
    return display::getFormattedText(upgradeAsset.buffEffect);
}

std::string SpellHelper::getSpellTrainingDescription(const SpellUpgradeAsset& upgradeAsset) {
    std::string out = CommonUtils::FormatString(engine::Texts::get("spell.trainingAffects"),
                                                {FormatArg(buildStringListSpellInGroup(upgradeAsset.affectedGroup))});
    std::vector<FormatArg> values;
    // Values keep the order of listValue, which the description's placeholders depend on.
    for (const ValueFormation& value : upgradeAsset.buffEffect.listValue) values.emplace_back(value.getDisplayedValue(SignOption::Auto));
    return out + CommonUtils::FormatString(engine::Texts::get(upgradeAsset.description), values);
}

}  // namespace game
