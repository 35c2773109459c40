#pragma once
#include "src/data/keys/PrefKeyBuilder.h"

namespace game {

// A save-data helper that names its keys with a builder.
class IPrefKeyHolder {
public:
    virtual ~IPrefKeyHolder() = default;
    // Absent until the helper has built it.
    virtual const PrefKeyBuilder* mPrefKey() const = 0;
    virtual void setPrefKey(PrefKeyBuilder builder) = 0;
};

}  // namespace game
