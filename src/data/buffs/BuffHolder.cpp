/*
 * Keeps buffs in a vector for their order and a map from key to vector position for lookup.
 * Additions go through entry, which keeps the two in step. No entry is removed, so stored
 * positions stay valid.
 */
#include "src/data/buffs/BuffHolder.h"

#include <sstream>

#include "engine/platform/Debug.h"

namespace game {

std::string BuffValue::toString() const {
    std::ostringstream text;
    text << "(value " << value << ", percent " << percent << ")";
    return text.str();
}

BuffValue BuffHolder::getBuffValue(const std::string& key) const {
    auto it = mIndex.find(key);
    return it == mIndex.end() ? BuffValue{} : mEntries[it->second].second;
}

// The reference lasts only until another key is added, since the vector may then move its
// elements.
BuffValue& BuffHolder::entry(const std::string& key) {
    // The size before the insertion is the new entry's position: with two entries held, a new key
    // gets 2.
    auto [it, added] = mIndex.try_emplace(key, mEntries.size());
    if (added) mEntries.emplace_back(key, BuffValue{});
    return mEntries[it->second].second;
}

void BuffHolder::update(const std::string& key, float amount, bool isPercentage) {
    // Returning before entry keeps a zero amount from creating a key.
    if (amount == 0) return;
    BuffValue& buff = entry(key);
    (isPercentage ? buff.percent : buff.value) += amount;
}

void BuffHolder::stack(const std::string& key, const BuffValue& buff) { entry(key) += buff; }

void BuffHolder::stack(const BuffHolder* another) {
    if (!another) return;
    if (another == this) {
        engine::Debug::logError("BuffHolder: a holder cannot be stacked into itself; nothing was added");
        return;
    }
    for (const auto& [key, buff] : another->mEntries) stack(key, buff);
}

void BuffHolder::reset() {
    for (auto& [key, buff] : mEntries) buff.reset();
}

std::string BuffHolder::toString() const {
    std::string text = "BuffHolder{";
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (i) text += ", ";
        text += mEntries[i].first + " " + mEntries[i].second.toString();
    }
    return text + "}";
}

}  // namespace game
