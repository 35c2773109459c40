#pragma once
// The lobby's deposit-gift button: opens its window; its red dot while a reached tier is unclaimed,
// counted again when the window closes.
#include "engine/core/Behaviour.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaDepositGift : public engine::Behaviour, public INotificationSource {
public:
    int countReadyToClaim = 0;

    void start() override;
    void onClick();
    void refreshNotification() override;
    bool hasNotification() const override { return countReadyToClaim > 0; }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
