#pragma once
// A non-IAP row whose first purchase of each period is free; later ones are paid and use no step.
#include "engine/core/Ref.h"
#include "src/data/timed/TimedRewardId.h"
#include "src/data/timed/TimedRewardInfo.h"
#include "src/shop/rows/ItemPackageNonIap.h"
#include "src/ui/widgets/INotificationSource.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ItemPackagageNonIapFreeOnce : public ItemPackageNonIap, public INotificationSource {
public:
    TimedRewardId timedRewardId = TimedRewardId::None;
    engine::Ref<ItemNode> nodeFreeOnce;
    TimedRewardSnapshot snapshot;
    int stepLimit = 0;

    void loadData() override;
    void onEnable() override;
    void updateUi() override;
    void onClick() override;
    bool isFreeClaimOpen();

    void refreshNotification() override;
    bool hasNotification() const override { return stepLimit > 0 && snapshot.availableCount == stepLimit; }
    bool isNotificationEnabled() const override { return true; }

private:
    void reloadSnapshot();
};

}  // namespace game
