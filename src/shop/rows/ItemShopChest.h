#pragma once
// A chest on the shop page bought once per step of its row's interval counter: the row while a step is
// there, the countdown to the next one otherwise. Bought chests open one after the other.
// The step is taken at the purchase, not when the chest's window closes: a second tap, or a game killed
// with the window still open, would otherwise sell the same step twice.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/data/timed/TimedRewardValue.h"
#include "src/ui/resources/UiCountdownTimedReward.h"
#include "src/shop/rows/ItemPackageNonIapTimedInterval.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class ItemShopChest : public engine::Behaviour, public INotificationSource {
public:
    engine::Ref<ItemPackageNonIapTimedInterval> itemPackageNonIapTimedInterval;
    engine::Ref<UiCountdownTimedReward> uiCountdownTimedReward;
    std::optional<TimedRewardValue> timedValue;

    void start() override;
    void refreshChest();
    void onClickButtonPurchase(ItemPackageNonIapTimedInterval* item);

    void refreshNotification() override {}
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
