/*
 * Declares the panel that owns the quest rows and listens for claims only while it is enabled.
 * init fills the lists, updateUi derives the counts from the rows, and action lets a derived panel
 * react to a claim tap.
 */
#pragma once
// The quest rows of one cycle. Ready rows rise to the top, claimed rows sink, the others keep their order.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/lobby/quests/ItemQuest.h"

namespace game {

class PanelQuest : public engine::Behaviour, public IEventListener<OnQuestClaimed> {
public:
    // Filters the quests in init, so a change afterwards has no effect on rows already built.
    TimedCycle timedCycle = TimedCycle::Daily;
    ComponentTemplate<ItemQuest> itemTemplate;
    engine::Ref<engine::Transform> layout;
    std::vector<const QuestAsset*> listQuestAsset;
    int readyClaimCount = 0;
    int claimedCount = 0;
    // Run by a row after a successful claim; it may be empty, so callers test it first.
    std::function<void()> action;
    std::vector<engine::Ref<ItemQuest>> listItemQuest;

    // Quests whose target is met, paid out or not: 2 ready and 3 claimed give 5. The value is as
    // old as the last updateUi.
    int completedCount() const { return readyClaimCount + claimedCount; }

    void onEnable() override { EventManager::AddListener<OnQuestClaimed>(this); }
    void onDisable() override { EventManager::RemoveListener<OnQuestClaimed>(this); }
    void OnEvent(OnQuestClaimed e) override;
    virtual void init();
    void updateUi();
    ItemQuest* itemOf(TimedRewardId id) const;
};

}  // namespace game
