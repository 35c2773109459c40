/*
 * Saves how many chests of each kind are still owed, one PlayerPrefs key per kind. owe and settle
 * both read the count through getOwedCount, which turns damaged values into usable ones, and store
 * the result through write. The lobby-facing queries are built on the same read, so they agree
 * with it.
 */
#include "src/shop/store/OwedChestHelper.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"

namespace game {

const std::vector<RewardType>& OwedChestHelper::chestTypes() {
    // This list also gates the counts: a kind not in it reads as 0 and cannot be owed or settled.
    // A chest added to chestOfPackage needs an entry here too.
    static const std::vector<RewardType> types = {RewardType::NormalChest, RewardType::SpecialChest, RewardType::NormalRelicChest,
                                                  RewardType::SpecialRelicChest};
    return types;
}

bool OwedChestHelper::isChest(RewardType type) {
    const auto& types = chestTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::optional<RewardType> OwedChestHelper::chestOfPackage(PackageType type) {
    switch (type) {
        case PackageType::NormalChest: return RewardType::NormalChest;
        case PackageType::SpecialChest: return RewardType::SpecialChest;
        case PackageType::NormalRelicChest: return RewardType::NormalRelicChest;
        case PackageType::SpecialRelicChest: return RewardType::SpecialRelicChest;
        default: return std::nullopt;
    }
}

std::string OwedChestHelper::keyOf(RewardType chest) {
    return CommonUtils::FormatString(std::string(kOwedKeyFormat), enumName(chest));
}

int OwedChestHelper::getOwedCount(RewardType chest) {
    if (!isChest(chest)) return 0;
    const std::string key = keyOf(chest);
    if (!engine::PlayerPrefs::hasKey(key)) return 0;
    // Read with two different defaults to tell a damaged value from a real one. If the reads give
    // -1 and then 0, each returned its default, so no integer is stored; a stored -1 gives -1
    // twice and falls to the negative check below.
    const int count = engine::PlayerPrefs::getInt(key, -1);
    // A value of another kind answers whatever default is given.
    if (count == -1 && engine::PlayerPrefs::getInt(key, 0) == 0) {
        engine::Debug::logError("OwedChestHelper: owed " + enumName(chest) + " is not a count; none owed");
        return 0;
    }
    if (count < 0) {
        engine::Debug::logError("OwedChestHelper: owed " + enumName(chest) + " reads " + std::to_string(count) + "; none owed");
        return 0;
    }
    if (count > kMaxOwed) {
        engine::Debug::logError("OwedChestHelper: owed " + enumName(chest) + " reads " + std::to_string(count) + ", past " +
                                std::to_string(kMaxOwed) + "; read as " + std::to_string(kMaxOwed));
        return kMaxOwed;
    }
    return count;
}

void OwedChestHelper::write(RewardType chest, int count) {
    // An empty count leaves no key behind, so a store that never owed reads the same as one that paid up.
    if (count > 0)
        engine::PlayerPrefs::setInt(keyOf(chest), count);
    else
        engine::PlayerPrefs::deleteKey(keyOf(chest));
    engine::PlayerPrefs::save();
}

void OwedChestHelper::owe(RewardType chest, int count) {
    if (!isChest(chest) || count <= 0) return;
    // The added count is capped before the sum, so a huge one cannot overflow: 3 owed plus 5000
    // becomes 3 + 1000, then 1000.
    write(chest, std::min(kMaxOwed, getOwedCount(chest) + std::min(count, kMaxOwed)));
}

void OwedChestHelper::settle(RewardType chest, int count) {
    if (!isChest(chest) || count <= 0) return;
    const int owed = getOwedCount(chest);
    // Nothing saved means nothing to write. A key that exists but reads as 0, such as a damaged
    // one, goes on and is deleted by write.
    if (owed == 0 && !engine::PlayerPrefs::hasKey(keyOf(chest))) return;
    // With 2 owed, settling 5 gives 0, not -3, and the key is removed.
    write(chest, std::max(0, owed - count));
}

bool OwedChestHelper::hasOwedChest() {
    for (RewardType chest : chestTypes())
        if (getOwedCount(chest) > 0) return true;
    return false;
}

std::vector<PackageItem> OwedChestHelper::listOwedChest() {
    std::vector<PackageItem> owed;
    // Kinds with nothing owed are left out, so the list is empty exactly when hasOwedChest is
    // false.
    for (RewardType chest : chestTypes())
        if (const int count = getOwedCount(chest); count > 0) owed.emplace_back(chest, count, 0);
    return owed;
}

}  // namespace game
