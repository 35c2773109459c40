#pragma once
// A daily-limit row whose first purchase of each period is free; the free one uses a step too.
#include "engine/core/Ref.h"
#include "src/shop/rows/ItemPackageNonIapDailyLimit.h"
#include "src/ui/widgets/INotificationSource.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ItemPackageNidlFreeOnce : public ItemPackageNonIapDailyLimit, public INotificationSource {
public:
    engine::Ref<ItemNode> nodeFreeOnce;

    void onEnable() override;
    void updateUi() override;
    void onClick() override;
    bool isFreeClaimOpen() const;

    void refreshNotification() override;
    bool hasNotification() const override { return isFreeClaimOpen(); }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
