#pragma once
// The stage achievement entrance; its badge is on while any listed stage has a claimable wave chest.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/lobby/quests/PopupStageAchievement.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaStageAchievement : public MetaPopupEntrance<PopupStageAchievement>, public INotificationSource {
public:
    void refreshNotification() override {}
    bool hasNotification() const override { return PopupStageAchievement::hasClaimableChest(); }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
