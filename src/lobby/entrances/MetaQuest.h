#pragma once
// The quest entrance: opens the quest window; its badge counts quests ready to claim and the day's reached,
// unclaimed star milestones.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class MetaQuest : public engine::Behaviour, public INotificationSource, public IEventListener<OnQuestStepCounted> {
public:
    engine::Ref<engine::GameObject> fxShine;
    int notificationCount = 0;

    void start() override;
    void onEnable() override { EventManager::AddListener<OnQuestStepCounted>(this); }
    void onDisable() override { EventManager::RemoveListener<OnQuestStepCounted>(this); }
    void OnEvent(OnQuestStepCounted) override { countNotification(); }
    void onClick();
    void countNotification();
    static int countReady();

    void refreshNotification() override { countNotification(); }
    bool hasNotification() const override { return notificationCount > 0; }
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
