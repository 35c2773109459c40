/*
 * Declares a row that adds a counter test before the charge and before the grant, and takes one
 * step for each grant.
 */
#pragma once
// A non-IAP row with a number of purchases per period, counted by a timed reward counter.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/timed/TimedRewardId.h"
#include "src/data/timed/TimedRewardInfo.h"
#include "src/shop/rows/ItemPackageNonIap.h"

namespace game {

class ItemPackageNonIapDailyLimit : public ItemPackageNonIap {
public:
    static constexpr const char* kLimitFormat = "shop.limitFormat";
    static constexpr const char* kLimitReachedToast = "shop.limitReached";
    static constexpr float kToastSeconds = 1.5f;

    TimedRewardId timedRewardId = TimedRewardId::None;
    engine::Ref<engine::Text> textLimit;
    // The last reading of the counter, renewed by updateUi() and by each purchase test; it may be
    // stale in between.
    TimedRewardSnapshot snapshot;
    // Keeps its former value, 0 at first, when the counter has no info.
    int stepLimit = 0;

    void onEnable() override;
    void loadData() override;
    void updateUi() override;
    void onClick() override;
    void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
    void onRewarded() override;

private:
    void reloadSnapshot();
    bool hasPurchaseLeft();
};

}  // namespace game
