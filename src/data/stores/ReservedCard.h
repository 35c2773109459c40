#pragma once
// Spare cards per item id, saved under the per-id key of "ReservedCard" + infix + the owner's suffixes.
// The first card of an item the player does not own unlocks it (through the owner's IOwnedHelper);
// the rest are spares. T only separates the owners.
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/IOwnedHelper.h"
#include "src/data/keys/IPrefKeyHolder.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {

template <class T>
class ReservedCard : public IPrefKeyHolder {
public:
    ReservedCard() : mKey(PrefKeyRoot::ReservedCard) {}

    void init(IOwnedHelper* ownedHelper, const std::vector<PrefKeyBuilder>& childPrefKeys) {
        mOwnedHelper = ownedHelper;
        mKey.init(childPrefKeys);
    }

    int getReservedCards(int id) const { return engine::PlayerPrefs::getInt(keyOf(id), 0); }

    // Adds cards (or spends them, negative). An item not owned yet is unlocked first and takes one card;
    // with nothing left after that the count does not change.
    void updateReservedCard(int id, int amount) {
        if (!mOwnedHelper) {
            engine::Debug::logError("ReservedCard: " + mKey.toString() + " is used before its init; the cards are refused");
            return;
        }
        if (!mOwnedHelper->isOwned(id)) {
            mOwnedHelper->setOwned(id);
            amount = addClamped(amount, -1);
            if (amount < 1) return;
        }
        setReservedCards(id, addClamped(getReservedCards(id), amount));
    }

    void setReservedCards(int id, int count) {
        engine::PlayerPrefs::setInt(keyOf(id), count);
        PrefsArrayStore::Save();
    }

    std::string keyOf(int id) const { return perIdKey(mKey.toString(), id); }

    const PrefKeyBuilder* mPrefKey() const override { return &mKey; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }

private:
    PrefKeyBuilder mKey;
    IOwnedHelper* mOwnedHelper = nullptr;
};

template <class T>
class IReservedCardHolder {
public:
    virtual ~IReservedCardHolder() = default;
    virtual ReservedCard<T>& mReserveCard() = 0;
};

}  // namespace game
