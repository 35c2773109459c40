/*
 * Joins a root, the infix and the suffix keys into one saved key, remembering the root's length so
 * that a repeated init can be compared with the key in use.
 */
#include "src/data/keys/PrefKeyBuilder.h"

#include "engine/platform/Debug.h"
#include "src/data/keys/SaveKeys.h"

namespace game {

PrefKeyBuilder::PrefKeyBuilder(PrefKeyRoot root) : mKey(prefKeyRootName(root)) {}
PrefKeyBuilder::PrefKeyBuilder(std::string text) : mKey(std::move(text)) {}

void PrefKeyBuilder::init(const std::vector<PrefKeyBuilder>& listSuffix) {
    // Once built, mKey already contains its suffixes; cutting back to the root keeps a second call
    // from appending them twice.
    const std::string root = mInitialised ? mKey.substr(0, mRootLength) : mKey;
    std::string key = root + std::string(SaveKeys::kKeyInfix);
    for (const PrefKeyBuilder& suffix : listSuffix) key += suffix.toString();
    if (mInitialised) {
        if (key != mKey) engine::Debug::logError("PrefKeyBuilder: " + mKey + " is already built; refused to change it to " + key);
        return;
    }
    mRootLength = root.size();
    mKey = std::move(key);
    mInitialised = true;
}

std::vector<PrefKeyBuilder> PrefKeyBuilder::addTo(const std::vector<PrefKeyBuilder>& array) const {
    std::vector<PrefKeyBuilder> result = array;
    result.push_back(*this);
    return result;
}

}  // namespace game
