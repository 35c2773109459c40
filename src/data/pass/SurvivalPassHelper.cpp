#include "src/data/pass/SurvivalPassHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {
namespace {
// Values are read from the store on each call, so there is nothing to load.
int getIndex(std::string_view key) { return engine::PlayerPrefs::getInt(std::string(key), -1); }
void setInt(std::string_view key, int value) {
    engine::PlayerPrefs::setInt(std::string(key), value);
    PrefsArrayStore::Save();
}
}  // namespace

void SurvivalPassHelper::init() {}

void SurvivalPassHelper::onSpendStamina(int amount) {
    if (amount <= 0) return;
    setInt(SaveKeys::kSurvivalPassStaminaSpent, addClamped(getStaminaSpent(), amount));
}

int SurvivalPassHelper::getStaminaSpent() {
    return engine::PlayerPrefs::getInt(std::string(SaveKeys::kSurvivalPassStaminaSpent), 0);
}

int SurvivalPassHelper::lastClaimedPassFreeIndex() { return getIndex(kFreeIndexKey); }
int SurvivalPassHelper::lastClaimedPassPremiumIndex() { return getIndex(kPremiumIndexKey); }
int SurvivalPassHelper::lastClaimedPassVipIndex() { return getIndex(kVipIndexKey); }
void SurvivalPassHelper::setLastClaimedPassFreeIndex(int index) { setInt(kFreeIndexKey, index); }
void SurvivalPassHelper::setLastClaimedPassPremiumIndex(int index) { setInt(kPremiumIndexKey, index); }
void SurvivalPassHelper::setLastClaimedPassVipIndex(int index) { setInt(kVipIndexKey, index); }

RewardStatus SurvivalPassHelper::statusOf(int passIndex, int lastClaimed) {
    if (passIndex <= lastClaimed) return RewardStatus::Claimed;
    if (passIndex < nextPassIndexRounded()) return RewardStatus::ReadyClaim;
    return RewardStatus::InProgress;
}

bool SurvivalPassHelper::isPurchasedPremiumPack() { return PrefsArrayStore::GetBool(std::string(kPremiumBoughtKey), false); }
bool SurvivalPassHelper::isPurchasedVipPack() { return PrefsArrayStore::GetBool(std::string(kVipBoughtKey), false); }

void SurvivalPassHelper::setPurchasedPremiumPack() {
    PrefsArrayStore::SetBool(std::string(kPremiumBoughtKey), true);
    PrefsArrayStore::Save();
}

void SurvivalPassHelper::setPurchasedVipPack() {
    PrefsArrayStore::SetBool(std::string(kVipBoughtKey), true);
    PrefsArrayStore::Save();
}

void SurvivalPassHelper::resetSurvivalPass() {
    setInt(SaveKeys::kSurvivalPassStaminaSpent, 0);
    setLastClaimedPassFreeIndex(-1);
    setLastClaimedPassVipIndex(-1);
    setLastClaimedPassPremiumIndex(-1);
    engine::PlayerPrefs::deleteKey(std::string(kPremiumBoughtKey));
    engine::PlayerPrefs::deleteKey(std::string(kVipBoughtKey));
    PrefsArrayStore::Save();
}

}  // namespace game
