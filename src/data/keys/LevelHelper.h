#pragma once
// One level per integer id in the preference store; an item is owned at level 1 or more. Nothing is
// cached: every read goes to the store and every write is saved at once.
#include <string>
#include <vector>

#include "src/data/keys/IOwnedHelper.h"
#include "src/data/keys/IPrefKeyHolder.h"

namespace game {

class LevelHelper : public IOwnedHelper, public IPrefKeyHolder {
public:
    LevelHelper();
    // A store whose key is built at once with the owner's suffixes, so that no read or write before init can
    // land on the bare root's keys (those of another store). init later builds the same key again.
    explicit LevelHelper(const std::vector<PrefKeyBuilder>& childPrefKeys);

    // Builds the key with the owner's suffixes, then grants the default ids once: when the first of
    // them has no level, every default id without a level gets level 1 (levels already there stay).
    void init(const std::vector<int>& listDefaultId, int maxLevel, const std::vector<PrefKeyBuilder>& childPrefKeys);

    int getLevel(int id, int defaultLevel) const;
    void setLevel(int id, int level);
    bool isOwned(int id) const override;
    void setOwned(int id) override;
    // One level more; no cap (callers test isReachedMaxLevel).
    void upgrade(int id);
    bool isReachedMaxLevel(int id) const;
    int maxLevel() const { return mMaxLevel; }

    // The key of one id: the builder's key, SaveKeys::kIdMark, the id in decimal.
    std::string keyOf(int id) const;

    const PrefKeyBuilder* mPrefKey() const override { return &mKey; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }

private:
    void applyDefaultIds(const std::vector<int>& listDefaultId);

    PrefKeyBuilder mKey;
    int mMaxLevel = 0;
};

// The per-id key format shared by every per-id store.
std::string perIdKey(const std::string& keyText, int id);

}  // namespace game
