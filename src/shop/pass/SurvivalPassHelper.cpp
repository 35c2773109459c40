/*
 * Adds each stamina spend to a running total in the preferences, which reads as 0 before the first
 * spend.
 */
#include "src/shop/pass/SurvivalPassHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {

void SurvivalPassHelper::onSpendStamina(int amount) {
    const std::string key(SaveKeys::kSurvivalPassStaminaSpent);
    // Summed through addClamped, since a plain int addition that overflows is undefined.
    engine::PlayerPrefs::setInt(key, addClamped(getStaminaSpent(), amount));
    PrefsArrayStore::Save();
}

int SurvivalPassHelper::getStaminaSpent() {
    return engine::PlayerPrefs::getInt(std::string(SaveKeys::kSurvivalPassStaminaSpent), 0);
}

}  // namespace game
