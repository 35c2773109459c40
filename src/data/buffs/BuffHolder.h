#pragma once
// Buffs filed under text keys: the value names of the key's parts joined with nothing between them
// (Hero + Atk = "HeroAtk"; more parts, such as an element or a card effect, are appended the same way).
// Entries keep the order in which their keys were first added.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/core/utils/EnumNames.h"
#include "src/data/buffs/BuffValue.h"
#include "src/data/design/BuffFormations.h"

namespace game {

template <class... Parts>
std::string buffKey(Parts... parts) {
    std::string key;
    ((key += enumName(parts)), ...);
    return key;
}

class BuffHolder {
public:
    using Entry = std::pair<std::string, BuffValue>;

    // (0, 0) for a key without an entry; never adds one.
    BuffValue getBuffValue(const std::string& key) const;
    BuffValue getBuffValue(EntityType entity, StatType stat) const { return getBuffValue(buffKey(entity, stat)); }
    BuffValue getBuffValue(const BuffTarget& target) const { return getBuffValue(target.entity, target.stat); }

    // An amount of exactly 0 changes nothing; otherwise it adds to the percent or the flat part.
    void update(const std::string& key, float amount, bool isPercentage);
    void update(const BuffTarget& target, float amount, bool isPercentage) {
        update(buffKey(target.entity, target.stat), amount, isPercentage);
    }
    // Adds the entry even when buff is zero.
    void stack(const std::string& key, const BuffValue& buff);
    // Every entry of another holder, in its order; none for an absent holder. Stacking a holder into itself
    // is refused with an error: the sum of a holder walked while it grows has no meaning.
    void stack(const BuffHolder* another);
    void stack(const BuffHolder& another) { stack(&another); }
    // Every entry becomes (0, 0); the keys stay, so a reader sees the same entries, all neutral.
    void reset();

    const std::vector<Entry>& entries() const { return mEntries; }
    bool empty() const { return mEntries.empty(); }
    bool contains(const std::string& key) const { return mIndex.contains(key); }
    std::string toString() const;

private:
    BuffValue& entry(const std::string& key);

    std::vector<Entry> mEntries;
    std::unordered_map<std::string, std::size_t> mIndex;
};

// A holder of the player's magic-card buffs; nothing of its own.
class MagicCardBuff : public BuffHolder {};

}  // namespace game
