#pragma once
// Builds a saved key: a root's name (or a given text), extended once at start-up by the infix and the
// keys of the owner's suffix builders, joined with nothing between them.
#include <string>
#include <vector>

#include "src/data/keys/PrefKeyRoot.h"

namespace game {

class PrefKeyBuilder {
public:
    explicit PrefKeyBuilder(PrefKeyRoot root);
    explicit PrefKeyBuilder(std::string text);

    // Appends SaveKeys::kKeyInfix and every suffix's key in order. A builder is extended once: a second
    // call that would give the same key changes nothing, one that would give another key is refused
    // (logged), so no saved value is ever orphaned by a repeated start-up step.
    void init(const std::vector<PrefKeyBuilder>& listSuffix);
    // A new array: the given builders followed by this one.
    std::vector<PrefKeyBuilder> addTo(const std::vector<PrefKeyBuilder>& array) const;

    const std::string& toString() const { return mKey; }
    bool isInitialised() const { return mInitialised; }

private:
    std::string mKey;
    std::size_t mRootLength = 0;
    bool mInitialised = false;
};

}  // namespace game
