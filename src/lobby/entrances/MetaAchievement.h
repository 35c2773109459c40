#pragma once
// The achievement entrance: opens the achievement list; its badge counts achievements ready below their
// last level.
#include "engine/core/Behaviour.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaAchievement : public engine::Behaviour, public INotificationSource {
public:
    int notificationCount = 0;

    void start() override;
    void onClick();
    void countNotification();

    void refreshNotification() override { countNotification(); }
    bool hasNotification() const override { return notificationCount > 0; }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
