#pragma once
// The patrol entrance; its badge lights once the free claim's ten minutes have run out.
#include <cstdint>

#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/data/patrol/PatrolRewardHelper.h"
#include "src/shop/popups/PopupPatrolReward.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaPatrolReward : public MetaPopupEntrance<PopupPatrolReward>, public INotificationSource {
public:
    std::int64_t secondsLeft = 0;

    void start() override { refreshNotification(); }
    void onEnable() override { refreshNotification(); }
    void refreshNotification() override { secondsLeft = PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval(); }
    bool hasNotification() const override { return secondsLeft <= 0; }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
