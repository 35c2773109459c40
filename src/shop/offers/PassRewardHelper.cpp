/*
 * Runs day passes on top of PackageRewardPeriod, giving each pass two periods whose keys are the
 * pass key plus the track name, so "abc" yields "abcFree" and "abcIap". Started and purchased
 * flags are stored separately under their own prefixes.
 */
#include "src/shop/offers/PassRewardHelper.h"

#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/timed/PackageRewardPeriod.h"

namespace game {

void PassRewardHelper::initPass(const std::string& key, int itemCount) {
    // Only the free track is measured, since both tracks are started together below. With 7 items,
    // 6 elapsed days leave the pass running and 7 start it again. A pass without its started flag
    // begins whatever the elapsed count is.
    const int elapsed = PackageRewardPeriod::getElapsedDayPackageRewardPeriod(trackKey(key, PassRewardType::Free));
    const std::string started = std::string(kStartedPrefix) + key;
    if (!PrefsArrayStore::GetBool(started, false)) {
        PrefsArrayStore::SetBool(started, true);
        PrefsArrayStore::Save();
    } else if (elapsed < itemCount) {
        return;
    }
    PackageRewardPeriod::startPackageRewardPeriod(trackKey(key, PassRewardType::Free), false);
    PackageRewardPeriod::startPackageRewardPeriod(trackKey(key, PassRewardType::Iap), false);
}

bool PassRewardHelper::isPassPurchased(const std::string& key) {
    return PrefsArrayStore::GetBool(std::string(kPurchasedPrefix) + key, false);
}

void PassRewardHelper::onPassPurchased(const std::string& key) {
    PrefsArrayStore::SetBool(std::string(kPurchasedPrefix) + key, true);
    PrefsArrayStore::Save();
}

void PassRewardHelper::setClaimedDayReward(int day, const std::string& key, PassRewardType rewardType) {
    PackageRewardPeriod::setClaimedDayReward(day, trackKey(key, rewardType));
}

// Does not look at the purchased flag; a caller showing the paid track must check that itself.
RewardStatus PassRewardHelper::getRewardStatus(int day, const std::string& key, PassRewardType rewardType) {
    return PackageRewardPeriod::getDayRewardStatus(day, trackKey(key, rewardType));
}

}  // namespace game
