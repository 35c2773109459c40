#pragma once
// A non-IAP row sold once per step of an interval counter (a chest every few hours), with a countdown to
// the next step.
#include "engine/core/Ref.h"
#include "src/data/timed/TimedRewardId.h"
#include "src/data/timed/TimedRewardInfo.h"
#include "src/ui/resources/UiCountdownTimedReward.h"
#include "src/shop/rows/ItemPackageNonIap.h"

namespace game {

class ItemPackageNonIapTimedInterval : public ItemPackageNonIap {
public:
    static constexpr const char* kWaitToast = "shop.intervalWait";
    static constexpr float kToastSeconds = 1.5f;

    TimedRewardId timedRewardId = TimedRewardId::None;
    engine::Ref<UiCountdownTimedReward> uiCountdown;
    TimedRewardSnapshot snapshot;

    void onEnable() override;
    void updateUi() override;
    void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
    void onRewarded() override;
    void setOnRewardedAction(std::function<void()> action) { onRewardedAction = std::move(action); }

private:
    void reloadSnapshot();
};

}  // namespace game
