#pragma once
// The daily login entrance; its badge is on while today's login reward waits.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/shop/popups/PopupDailyReward.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaDailyReward : public MetaPopupEntrance<PopupDailyReward>, public INotificationSource {
public:
    void refreshNotification() override {}
    bool hasNotification() const override { return PopupDailyReward::isClaimWaiting(); }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
