#pragma once
// A store row with a number of purchases per period, counted by a timed reward counter.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/timed/TimedRewardId.h"
#include "src/data/timed/TimedRewardInfo.h"
#include "src/shop/rows/ItemPackageIap.h"

namespace game {

class ItemPackageIapDailyLimit : public ItemPackageIap {
public:
    static constexpr const char* kLimitFormat = "shop.iapLimitFormat";
    static constexpr const char* kStatusOpen = "shop.iapLimit.open";
    static constexpr const char* kStatusClosed = "shop.iapLimit.closed";
    static constexpr const char* kLimitReachedToast = "shop.limitReached";
    static constexpr float kToastSeconds = 1.5f;

    TimedRewardId timedRewardId = TimedRewardId::None;
    engine::Ref<engine::Text> textLimit;
    TimedRewardSnapshot snapshot;
    int stepLimit = 0;
    TimedCycle timedCycle = TimedCycle::Daily;

    // The row hears its purchases from waking to its end, hidden or not: a purchase that lands while
    // another tab is up still uses its step.
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override {}
    void updateUi() override;
    void onClickButtonPurchase() override;

protected:
    void onPurchased() override;

private:
    void reloadLimit();
};

}  // namespace game
