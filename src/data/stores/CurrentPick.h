#pragma once
// One chosen id of an owner (the active formation, the selected stage), saved under
// "CurrentPick" + infix + the owner's suffix keys, with a default for the first launch and a callback
// when the choice changes. T only separates the owners.
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/IPrefKeyHolder.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {

template <class T>
class CurrentPick : public IPrefKeyHolder {
public:
    CurrentPick() : mKey(PrefKeyRoot::CurrentPick) {}

    // Once, before anything else: builds the key and loads the pick (defaultId when none is saved).
    void init(int defaultId, std::function<void()> updatedCallback, const std::vector<PrefKeyBuilder>& childPrefKeys) {
        mKey.init(childPrefKeys);
        mCurrentId = engine::PlayerPrefs::getInt(mKey.toString(), defaultId);
        mUpdatedCallback = std::move(updatedCallback);
    }

    // A new id is saved at once and announced; the current id changes nothing.
    void setId(int id) {
        if (id == mCurrentId) return;
        mCurrentId = id;
        engine::PlayerPrefs::setInt(mKey.toString(), id);
        PrefsArrayStore::Save();
        if (mUpdatedCallback) mUpdatedCallback();
    }

    bool isPickedUp(int id) const { return id == mCurrentId; }
    int currentId() const { return mCurrentId; }

    const PrefKeyBuilder* mPrefKey() const override { return &mKey; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }

private:
    PrefKeyBuilder mKey;
    int mCurrentId = 0;
    std::function<void()> mUpdatedCallback;
};

template <class T>
class ICurrentPickHolder {
public:
    virtual ~ICurrentPickHolder() = default;
    virtual CurrentPick<T>& mCurrentPick() = 0;
};

}  // namespace game
