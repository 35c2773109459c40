/*
 * Keeps one running sum per spell class, so buffs from several sources merge by adding.
 */
#pragma once
// Additive buffs of spell weapons by spell class.
#include <map>

#include "src/data/design/CardEnums.h"

namespace game {

class SpellBuffTable {
public:
    void update(SpellClass spellClass, float value) { table_[spellClass] += value; }
    void addBuff(const SpellBuffTable& from) {
        for (const auto& [spellClass, value] : from.table_) update(spellClass, value);
    }
    // Tests the sum, not the entry: buffs of 0.5 and -0.5 leave an entry of 0, which counts as no
    // buff.
    bool hasValuedBuff(SpellClass spellClass) const {
        const auto it = table_.find(spellClass);
        return it != table_.end() && it->second != 0;
    }
    float get(SpellClass spellClass) const {
        const auto it = table_.find(spellClass);
        return it == table_.end() ? 0.0f : it->second;
    }

private:
    std::map<SpellClass, float> table_;
};

}  // namespace game
