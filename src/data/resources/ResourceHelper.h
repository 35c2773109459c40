#pragma once
// The store of one countable resource (T is the resource class itself): one int32 under
// "ResourceHelper" + infix + the resource's frozen save word, loaded by init and written through on every
// change (saved to disk when the caller asks; spending always saves). Counts are not clamped.
#include <optional>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/keys/Counts.h"
#include "src/data/resources/HelperSingleton.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/keys/IPrefKeyHolder.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {

// The not-enough message, filled with the resource's display name.
inline constexpr float kInsufficientToastSeconds = 1.5f;

// The toast a store raises when the player lacks what it holds; defined beside the toast, which stands above
// the stores.
struct ResourceToasts {
    static void raiseInsufficient(const std::string& displayName);
};

template <class T>
class ResourceHelper : public IPrefKeyHolder, public IHelperInit, public HelperSingleton<T> {
public:
    using HelperSingleton<T>::instance;
    static int value() { return instance().instanceValue(); }
    static void update(int amount, bool alsoSave, bool willRefreshUi) {
        instance().instanceUpdate(amount, alsoSave);
        if (willRefreshUi) refreshUi();
    }
    // Never redraws.
    static void setValue(int newValue, bool alsoSave) { instance().instanceSetValue(newValue, alsoSave); }
    static void refreshUi() { instance().instanceRefreshUi(); }
    // Spends amount and saves, or shows the not-enough toast and changes nothing.
    static bool tryToConsume(int amount) { return instance().instanceTryToConsume(amount); }
    static void showInsufficientToast() { ResourceToasts::raiseInsufficient(instance().getDisplayName()); }

    const PrefKeyBuilder* mPrefKey() const override { return mKey ? &*mKey : nullptr; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }

    // Builds the key and loads the count (the default when the key is missing). Running it again
    // reloads from the store.
    void init() override {
        PrefKeyBuilder key(PrefKeyRoot::ResourceHelper);
        key.init({PrefKeyBuilder(getSaveName())});
        mKey = std::move(key);
        mValue = engine::PlayerPrefs::getInt(mKey->toString(), getDefaultValue());
    }
    void lateInit() override {}

    virtual void instanceRefreshUi() {}
    virtual int getDefaultValue() const { return 0; }
    virtual void instanceUpdate(int amount, bool alsoSave) {
        if (amount == 0) return;
        setValue(addClamped(mValue, amount), alsoSave);
    }
    virtual void instanceSetValue(int newValue, bool alsoSave) {
        // Without a key there is nowhere to write: refusing keeps the value and the store consistent.
        if (!mKey) {
            engine::Debug::logError("ResourceHelper: " + getSaveName() + " was changed before its init; the change is refused");
            return;
        }
        mValue = newValue;
        engine::PlayerPrefs::setInt(mKey->toString(), mValue);
        if (alsoSave) PrefsArrayStore::Save();
    }
    // The word shown to the player.
    virtual std::string getDisplayName() const = 0;
    // The frozen word of the save key (SaveKeys::Resource).
    virtual std::string getSaveName() const = 0;

    int instanceValue() const { return mValue; }
    bool instanceTryToConsume(int amount) {
        // A negative price would be a grant in disguise.
        if (amount < 0) {
            engine::Debug::logError("ResourceHelper: refused to consume a negative amount of " + getSaveName());
            return false;
        }
        const int have = mValue;
        if (have < amount) {
            showInsufficientToast();
            return false;
        }
        update(-amount, true, false);
        refreshUi();
        return true;
    }

protected:
    ResourceHelper() = default;

private:
    std::optional<PrefKeyBuilder> mKey;
    int mValue = 0;
};

}  // namespace game
