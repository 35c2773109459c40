#pragma once
// The player's line-ups: formations 1..maxFormationId, each a row of slots holding an asset or nothing,
// one of them picked. Saved as int arrays of asset ids (0 for an empty slot) under
// SaveKeys::formationSlots(f, formationKey), the pick under formationKey ("CurrentPick" + infix + the
// owner's suffixes + "FormationHelper"), and a defaults-done flag under
// SaveKeys::formationDefaultsDone(formationKey). T is the owning module; TAsset a design-data record
// with an int `id`. Assets are held by pointer (null = empty slot) and outlive the helper.
#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/stores/CurrentPick.h"

namespace game {

template <class TAsset>
concept IdAssetLike = requires(const TAsset& a) {
    { a.id } -> std::convertible_to<int>;
};

template <class T, IdAssetLike TAsset>
class FormationHelper : public ICurrentPickHolder<FormationHelper<T, TAsset>> {
public:
    using AssetGetter = std::function<const TAsset*(int)>;
    using Slots = std::vector<const TAsset*>;

    CurrentPick<FormationHelper>& mCurrentPick() override { return mPick; }
    const Slots& listCurrentAsset() const { return mSlots; }
    const std::string& formationKey() const { return mFormationKey; }
    int slotCount() const { return mSlotCount; }
    int maxFormationId() const { return mMaxFormationId; }

    void init(AssetGetter assetGetter, int slotCount, int maxFormationId, const std::vector<PrefKeyBuilder>& childPrefKeys) {
        mAssetGetter = std::move(assetGetter);
        mSlotCount = slotCount;
        mMaxFormationId = maxFormationId;
        mPick.init(1, [this] { loadCurrentFormation(); }, PrefKeyBuilder(PrefKeyRoot::FormationHelper).addTo(childPrefKeys));
        mFormationKey = mPick.mPrefKey()->toString();
        mSlots.clear();
        loadCurrentFormation();
    }

    // Once per save: fills every formation with the default line-up (at most slotCount of it). False for
    // no list or when it was done before.
    bool setupDefault(const std::vector<int>* listDefaultId) {
        if (!listDefaultId) return false;
        const std::string flag = SaveKeys::formationDefaultsDone(mFormationKey);
        if (PrefsArrayStore::GetBool(flag)) return false;
        PrefsArrayStore::SetBool(flag, true);
        PrefsArrayStore::Save();
        Slots line;
        for (int id : *listDefaultId) {
            if (static_cast<int>(line.size()) >= mSlotCount) break;
            line.push_back(resolve(id));
        }
        for (int f = 1; f <= mMaxFormationId; ++f) save(line, f);
        return true;
    }

    int id() const { return mPick.currentId(); }
    void setFormationId(int newId) { mPick.setId(newId); }

    bool isPickedUp(const TAsset* asset) const { return indexOf(asset) >= 0; }

    // The first empty slot below slotCount (appending when the row is shorter), or -1 when all are taken.
    // An asset already in the formation stays where it is and its slot is returned.
    int addToEmptySlot(const TAsset* asset) {
        if (!asset) return -1;
        if (const int held = indexOf(asset); held >= 0) return held;
        for (int index = 0; index < mSlotCount; ++index) {
            if (index == static_cast<int>(mSlots.size())) {
                mSlots.push_back(asset);
                saveCurrent();
                return index;
            }
            if (!mSlots[static_cast<std::size_t>(index)]) {
                mSlots[static_cast<std::size_t>(index)] = asset;
                saveCurrent();
                return index;
            }
        }
        return -1;
    }

    // Empties a slot; the row keeps its length.
    void remove(int index) {
        if (index < 0 || index >= static_cast<int>(mSlots.size())) return;
        mSlots[static_cast<std::size_t>(index)] = nullptr;
        saveCurrent();
    }
    void remove(const TAsset* asset) { remove(indexOf(asset)); }

    // Puts newAsset at index; when it already sits elsewhere in the row the two slots swap.
    void replace(int index, const TAsset* newAsset) {
        if (index < 0 || index >= static_cast<int>(mSlots.size())) {
            engine::Debug::logError("FormationHelper: no slot " + std::to_string(index) + " in " + mFormationKey);
            return;
        }
        const auto at = static_cast<std::size_t>(index);
        if (const int other = indexOf(newAsset); other >= 0)
            std::swap(mSlots[at], mSlots[static_cast<std::size_t>(other)]);
        else
            mSlots[at] = newAsset;
        saveCurrent();
    }
    void replace(const TAsset* fromAsset, const TAsset* newAsset) { replace(indexOf(fromAsset), newAsset); }

    void save(const Slots& listAsset) { save(listAsset, id()); }
    void save(const Slots& listAsset, int formationId) {
        if (formationId == id()) mSlots = listAsset;
        std::vector<int> ids;
        ids.reserve(listAsset.size());
        for (const TAsset* asset : listAsset) ids.push_back(asset ? static_cast<int>(asset->id) : 0);
        PrefsArrayStore::SetIntArray(SaveKeys::formationSlots(formationId, mFormationKey), ids);
        PrefsArrayStore::Save();
    }
    void saveCurrent() { save(mSlots, id()); }

    void loadCurrentFormation() {
        mSlots.clear();
        const std::string key = SaveKeys::formationSlots(id(), mFormationKey);
        auto ids = PrefsArrayStore::TryGetIntArray(key);
        if (!ids) {
            keepUnreadable(key);
            return;
        }
        for (int stored : *ids) mSlots.push_back(stored < 1 ? nullptr : resolve(stored));
    }

private:
    const TAsset* resolve(int assetId) const { return mAssetGetter ? mAssetGetter(assetId) : nullptr; }

    int indexOf(const TAsset* asset) const {
        if (!asset) return -1;
        for (std::size_t i = 0; i < mSlots.size(); ++i)
            if (mSlots[i] && mSlots[i]->id == asset->id) return static_cast<int>(i);
        return -1;
    }

    // A row that cannot be read shows as empty, so the next edit would replace it: its text is kept
    // aside first (once), for support to restore.
    void keepUnreadable(const std::string& key) {
        const std::string copy = SaveKeys::unreadableCopy(key);
        if (!engine::PlayerPrefs::hasKey(copy)) {
            engine::PlayerPrefs::setString(copy, engine::PlayerPrefs::getString(key));
            PrefsArrayStore::Save();
        }
        engine::Debug::logError("FormationHelper: " + key + " cannot be read; it shows as empty and its text is kept under " + copy);
    }

    Slots mSlots;
    CurrentPick<FormationHelper> mPick;
    AssetGetter mAssetGetter;
    int mMaxFormationId = 0;
    int mSlotCount = 0;
    std::string mFormationKey;
};

template <class T, class TAsset>
class IFormationHolder {
public:
    virtual ~IFormationHolder() = default;
    virtual FormationHelper<T, TAsset>& mFormation() = 0;
};

}  // namespace game
