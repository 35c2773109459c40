#include "src/data/pass/BattlePassHelper.h"

#include <cmath>
#include <string>

#include "src/core/services/GameServices.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/membership/MembershipHelper.h"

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
    return static_cast<float>(level) + (x - low) / (high - low);
}

int BattlePassHelper::xpToLevelRounded(std::int64_t xp) {
    int level = 1;
    while (level < 1000000 && xp >= getXpOfLevel(level + 1)) ++level;
    return level;
}

const PackageItem& BattlePassRewardInfo::reward(BattlePassTrack track) const {
    switch (track) {
        case BattlePassTrack::Standard: return packageRewardStandard;
        case BattlePassTrack::Premium: return packageRewardPremium;
        default: return packageRewardFree;
    }
}

namespace {
std::string claimedKey(BattlePassTrack type, int index) {
    return CommonUtils::FormatString(std::string(BattlePassHelper::kClaimedKeyFormat), enumName(type), index);
}
}  // namespace

const std::vector<BattlePassRewardInfo>& BattlePassHelper::listRewardInfo() {
    using R = RewardType;
    auto item = [](R type, int amount, int id = 0) { return PackageItem(type, amount, id); };
    static const std::vector<BattlePassRewardInfo> list = {
        {1, item(R::Gold, 300), item(R::Gold, 1500), item(R::Gold, 3000)},
        {2, item(R::Diamond, 30), item(R::Gold, 2000), item(R::Diamond, 300)},
        {3, item(R::Gold, 400), item(R::NormalChest, 1), item(R::SpecialChest, 1)},
        {4, item(R::EquipmentAdvancementStone, 3), item(R::EquipmentAdvancementStone, 10), item(R::Diamond, 500)},
        {5, item(R::Diamond, 50), item(R::Diamond, 200), item(R::Diamond, 800)},
        {6, item(R::Gold, 500), item(R::NormalChest, 2), item(R::SpecialChest, 2)},
        {7, item(R::EquipmentAdvancementStone, 5), item(R::Gold, 3000), item(R::EquipmentAdvancementStone, 20)},
        {8, item(R::Diamond, 70), item(R::Diamond, 300), item(R::SpecialChest, 3)},
        {9, item(R::Gold, 600), item(R::NormalChest, 3), item(R::Diamond, 1000)},
        {10, item(R::Diamond, 100), item(R::Gold, 5000), item(R::EquipmentAdvancementStone, 30)},
        {11, item(R::EquipmentAdvancementStone, 5), item(R::EquipmentAdvancementStone, 15), item(R::SpecialChest, 4)},
        {12, item(R::Gold, 800), item(R::Diamond, 400), item(R::Diamond, 1500)},
        {13, item(R::NormalChest, 1), item(R::NormalChest, 4), item(R::SpecialChest, 5)},
        {14, item(R::Diamond, 120), item(R::Gold, 7000), item(R::EquipmentAdvancementStone, 40)},
        {15, item(R::SpecialChest, 1), item(R::Diamond, 600), item(R::HeroFragment, 10, 9)},
    };
    return list;
}

bool BattlePassHelper::isClaimed(BattlePassTrack type, int index) { return PrefsArrayStore::GetBool(claimedKey(type, index), false); }

void BattlePassHelper::setClaimed(BattlePassTrack type, int index) {
    PrefsArrayStore::SetBool(claimedKey(type, index), true);
    PrefsArrayStore::Save();
}

bool BattlePassHelper::isTrackUnlocked(BattlePassTrack type) {
    switch (type) {
        case BattlePassTrack::Standard: return MembershipHelper::isPurchasedMembership(MembershipType::Standard);
        case BattlePassTrack::Premium: return MembershipHelper::isPurchasedMembership(MembershipType::Premium);
        default: return true;
    }
}

bool BattlePassHelper::isClaimable(BattlePassTrack type, int index) {
    return index >= 1 && index <= maxLevel && levelRounded() >= index && isTrackUnlocked(type) && !isClaimed(type, index);
}

const PackageItem* BattlePassHelper::claim(BattlePassTrack type, int index) {
    if (!isClaimable(type, index)) return nullptr;
    setClaimed(type, index);
    return &listRewardInfo()[static_cast<std::size_t>(index - 1)].reward(type);
}

}  // namespace game
