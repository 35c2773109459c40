#pragma once
// Turns a paid, verified store order into what it buys: it records the purchase, counts it for quests and
// achievements, and grants the package (through the reward list; diamond packs doubled on their first
// purchase; memberships start and pay their first day; the blessings and the mythic sale start their reward
// periods; the daily login pass opens its paid track) and adds the price to the deposit-gift total. A
// product the catalogue marks one-time is its flag alone. It is the store's granting call while it is
// enabled, so each order is granted once and consumed only after that; an order confirmed while it is
// disabled waits unconsumed and is granted when it is enabled again.
#include <vector>

#include "src/core/events/PackageType.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/data/design/RewardRecords.h"
#include "src/shop/store/IapHelper.h"

namespace game {

class IapMeta : public SingletonBehaviour<IapMeta> {
public:
    static constexpr float kFirstPurchaseToastSeconds = 1.5f;
    static constexpr const char* kFirstPurchaseText = "iap.firstPurchaseDouble";
    static constexpr const char* kRewardDescription = "iap.rewardDescription";

    void onEnable() override;
    void onDisable() override;

    bool grant(const PaidOrder& order);

private:
    static void grantPackageItems(const std::vector<PackageItem>& list);
};

}  // namespace game
