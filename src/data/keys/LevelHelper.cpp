/*
 * Keeps levels as integers in PlayerPrefs, with reads and writes both going through keyOf. The key
 * therefore has to be built before the default ids are granted, or their levels would land under
 * other keys.
 */
#include "src/data/keys/LevelHelper.h"

#include "src/data/keys/Counts.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {

using engine::PlayerPrefs;

std::string perIdKey(const std::string& keyText, int id) { return keyText + std::string(SaveKeys::kIdMark) + std::to_string(id); }

LevelHelper::LevelHelper() : mKey(PrefKeyRoot::LevelHelper) {}

LevelHelper::LevelHelper(const std::vector<PrefKeyBuilder>& childPrefKeys) : LevelHelper() { mKey.init(childPrefKeys); }

void LevelHelper::init(const std::vector<int>& listDefaultId, int maxLevel, const std::vector<PrefKeyBuilder>& childPrefKeys) {
    mMaxLevel = maxLevel;
    mKey.init(childPrefKeys);
    applyDefaultIds(listDefaultId);
}

void LevelHelper::applyDefaultIds(const std::vector<int>& listDefaultId) {
    // The first default id marks the whole grant as done, so later launches stop after one read.
    if (listDefaultId.empty() || getLevel(listDefaultId.front(), 0) >= 1) return;
    // Only ids without a level: a level earned before is never set back to 1.
    for (int id : listDefaultId)
        if (getLevel(id, 0) < 1) setLevel(id, 1);
}

std::string LevelHelper::keyOf(int id) const { return perIdKey(mKey.toString(), id); }

int LevelHelper::getLevel(int id, int defaultLevel) const { return PlayerPrefs::getInt(keyOf(id), defaultLevel); }

void LevelHelper::setLevel(int id, int level) {
    PlayerPrefs::setInt(keyOf(id), level);
    PrefsArrayStore::Save();
}

bool LevelHelper::isOwned(int id) const { return getLevel(id, 0) > 0; }
void LevelHelper::setOwned(int id) { setLevel(id, 1); }
// An id without a level counts as 0, so its first upgrade makes it owned at level 1.
void LevelHelper::upgrade(int id) { setLevel(id, addClamped(getLevel(id, 0), 1)); }
// The maximum is 0 until init, so before that even an id without a level counts as at its maximum.
bool LevelHelper::isReachedMaxLevel(int id) const { return getLevel(id, 0) >= mMaxLevel; }

}  // namespace game
