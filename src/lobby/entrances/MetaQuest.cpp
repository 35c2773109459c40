/*
 * Works out the quest badge and drives the shine effect from it. A count runs after
 * initialization, on each counted quest step while enabled, on a badge refresh and when the quest
 * window closes.
 */
#include "src/lobby/entrances/MetaQuest.h"

#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/QuestHelper.h"
#include "src/core/services/StartupState.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaQuest::start() {
    engine::Ref<MetaQuest> self(this);
    auto count = [self] {
        if (MetaQuest* meta = self.get()) meta->countNotification();
    };
    // Without the start-up object the quests have no counters yet; the next badge refresh counts.
    if (StartupState* init = StartupState::instance()) init->waitForInitializationComplete(count);
}

void MetaQuest::onClick() {
    CanvasGlobal* global = CanvasGlobal::instance();
    Popup* popup = global ? global->showPopupQuest() : nullptr;
    if (!popup) return;
    engine::Ref<MetaQuest> self(this);
    // Claims made in the window lower the count, so it is redone on close; the Ref covers an
    // entrance destroyed meanwhile.
    popup->setOnClosedListener([self] {
        if (MetaQuest* meta = self.get()) meta->countNotification();
    });
}

int MetaQuest::countReady() {
    int count = 0;
    // A quest's claim state is looked up through the reward id in its timed info.
    for (const QuestAsset& asset : PersistenceAsset::instance().listQuest)
        if (QuestHelper::isReadyClaim(QuestHelper::getRewardSnapshot(asset.timedInfo.rewardId))) ++count;
    const int stars = QuestHelper::getClaimedDailyQuestStar();
    const auto& milestones = QuestHelper::listMilestone();
    // Milestones are claimed by their index in the list. With 30 stars and unclaimed milestones at
    // 20 and 40, just the first adds one.
    for (std::size_t k = 0; k < milestones.size(); ++k)
        if (!QuestHelper::isClaimedMilestone(TimedCycle::Daily, static_cast<int>(k)) && milestones[k].star <= stars) ++count;
    return count;
}

void MetaQuest::countNotification() {
    notificationCount = countReady();
    if (engine::GameObject* shine = fxShine.get()) shine->setActive(notificationCount > 0);
}

}  // namespace game
