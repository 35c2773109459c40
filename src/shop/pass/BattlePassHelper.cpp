/*
 * Turns stored xp into a level along a rising curve. Writes go through setXp, which updates the
 * cached fractional level together with the store; init must run first for the cache to match xp
 * saved earlier.
 */
#include "src/shop/pass/BattlePassHelper.h"

#include <cmath>
#include <string>

#include "src/core/services/GameServices.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace game {

BattlePassHelper::State& BattlePassHelper::state() { return GameServices::current().get<State>(); }

void BattlePassHelper::init() { state().currentLevel = xpToLevel(getXp()); }

std::int64_t BattlePassHelper::getXp() { return PrefsArrayStore::GetLong(std::string(kXpKey), 0); }

void BattlePassHelper::setXp(std::int64_t xp) {
    state().currentLevel = xpToLevel(xp);
    PrefsArrayStore::SetLong(std::string(kXpKey), xp);
    PrefsArrayStore::Save();
}

void BattlePassHelper::addXp(std::int64_t xp) { setXp(getXp() + xp); }

int BattlePassHelper::getXpOfLevel(int level) {
    if (level < 2) return 0;
    return static_cast<int>(25.0f * std::pow(static_cast<float>(level - 1), 1.2f));
}

float BattlePassHelper::xpToLevel(std::int64_t xp) {
    const float x = static_cast<float>(xp);
    int level = 1;
    // The curve grows without bound, so the walk ends; the cap only guards absurd stored values.
    while (level < 1000000 && x >= static_cast<float>(getXpOfLevel(level + 1))) ++level;
    const float low = static_cast<float>(getXpOfLevel(level)), high = static_cast<float>(getXpOfLevel(level + 1));
    // The whole part is the level, the fraction the way to the next. Thresholds for levels 2 and 3
    // are 25 and 57, so 41 xp gives 2 + 16 / 32 = 2.5.
    return static_cast<float>(level) + (x - low) / (high - low);
}

// Compares whole numbers, so large xp is not rounded to float first as in xpToLevel.
int BattlePassHelper::xpToLevelRounded(std::int64_t xp) {
    int level = 1;
    while (level < 1000000 && xp >= getXpOfLevel(level + 1)) ++level;
    return level;
}

}  // namespace game
