#pragma once
// The chests a grant has given and no chest window has opened yet, one count a chest kind in the preference
// store. A grant owes its chests in the same commit as the rest of it, and the opening settles them in the
// commit that grants their contents, so a kill in between leaves them owed; the lobby opens what is still
// owed when it starts (MetaOpenOwedChests).
#include <optional>
#include <string>
#include <vector>

#include "src/core/events/PackageType.h"
#include "src/data/design/RewardRecords.h"

namespace game {

class OwedChestHelper {
public:
    static constexpr std::string_view kOwedKeyFormat = "OwedChest_{0}";
    // A saved count past this is damaged (one grant holds a handful): it reads as this many.
    static constexpr int kMaxOwed = 1000;

    OwedChestHelper() = delete;

    // The chest kinds, in the order they are reopened.
    static const std::vector<RewardType>& chestTypes();
    static bool isChest(RewardType type);
    // The chest reward opened by a chest package; nothing for any other package.
    static std::optional<RewardType> chestOfPackage(PackageType type);

    static int getOwedCount(RewardType chest);
    static void owe(RewardType chest, int count);
    // Never below nothing: a chest opened that was not owed settles nothing.
    static void settle(RewardType chest, int count);
    static bool hasOwedChest();
    // The owed chests as reward entries, one a kind, in chestTypes() order.
    static std::vector<PackageItem> listOwedChest();

private:
    static std::string keyOf(RewardType chest);
    static void write(RewardType chest, int count);
};

}  // namespace game
