#pragma once
// The lobby's memberships button: opens their window; its red dot while a running membership's day waits.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/shop/offers/PopupMembership.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaMembership : public MetaPopupEntrance<PopupMembership>, public INotificationSource {
public:
    void refreshNotification() override {}
    bool hasNotification() const override { return MembershipHelper::hasRewardWaiting(); }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
