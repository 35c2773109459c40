#pragma once
// The lobby's lucky spin entrance. It opens the wheel only while today's free spin is left and uses that
// spin up as it opens, so the lobby cannot spin without end.
#include "src/ui/resources/MetaPopupEntrance.h"
#include "src/events/wheels/PopupLuckySpin.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaLuckySpin : public MetaPopupEntrance<PopupLuckySpin>, public INotificationSource {
public:
    static bool hasFreeSpin();

    bool canOpenPopup() override { return hasFreeSpin(); }
    void onClick() override;

    void refreshNotification() override {}
    bool hasNotification() const override { return hasFreeSpin(); }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
