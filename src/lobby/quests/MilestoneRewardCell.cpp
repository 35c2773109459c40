/*
 * Shows one star milestone and grants its rewards once the day's stars suffice. setData finds the
 * cell's position in its owner's list, and that index is the key under which QuestHelper stores
 * the claim. refresh recomputes both flags from the stored claims and star total, and onClick
 * relies on it before and after claiming. The event and notification check wait until the reward
 * window closes.
 */
#include "src/lobby/quests/MilestoneRewardCell.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/resources/UiProgessionMilestoneQuest.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

void MilestoneRewardCell::setData(UiProgessionMilestoneQuest* owner, const QuestMilestoneReward& milestone) {
    progression = owner;
    questMilestone = milestone;
    index = 0;
    // The cell looks for itself in the owner's list, so it must be in listMilestone before setData
    // runs. A cell that is not found, or has no owner, keeps index 0 and shares the first
    // milestone's claim.
    if (owner)
        for (std::size_t i = 0; i < owner->listMilestone.size(); ++i)
            if (owner->listMilestone[i] == this) index = static_cast<int>(i);
    engine::Transform* container = iconContainer.get();
    // Only the first reward gets an icon and an amount, though a claim hands over the whole list.
    // The child count check keeps a repeated setData from adding another icon.
    if (container && container->childCount() == 0 && !milestone.listReward.empty()) {
        const PackageItem& first = milestone.listReward.front();
        if (auto found = engine::Templates::find(ResourcePaths::join(ResourcePaths::kRewardItems, enumName(first.rewardType)))) {
            engine::GameObject* icon = engine::Object::instantiate(*found, container);
            if (auto* item = icon->getComponent<ItemResource>()) {
                item->setData(first);
                item->hideTextAmount();
            }
        }
    }
    if (engine::Text* value = textValueReward.get())
        value->setText(milestone.listReward.empty() ? std::string() : std::to_string(milestone.listReward.front().amount));
    refresh();
}

void MilestoneRewardCell::refresh() {
    if (engine::Text* value = textMilestoneValue.get()) value->setText(std::to_string(questMilestone.star));
    isClaimed = QuestHelper::isClaimedMilestone(TimedCycle::Daily, index);
    // With 40 stars claimed, a milestone of 40 is ready and one of 60 is not. Excluding claimed
    // ones is needed because the star total stays above the threshold after the claim.
    isReadyClaim = !isClaimed && QuestHelper::getClaimedDailyQuestStar() >= questMilestone.star;
    if (engine::GameObject* button = buttonClaim.get()) button->setActive(isReadyClaim);
    if (engine::GameObject* marker = markerClaimed.get()) marker->setActive(isClaimed);
}

void MilestoneRewardCell::onClick() {
    // The owner hears of every tap, even on a milestone that cannot be claimed yet.
    if (progression) progression->onClick(this);
    refresh();
    if (!isReadyClaim) return;
    // Stored before the window is shown, so the claim stands however that window ends.
    QuestHelper::setClaimedMilestone(TimedCycle::Daily, index);
    refresh();
    PopupListPackageReward* popup =
        PopupListPackageReward::show(questMilestone.listReward, CommonUtils::FormatString(engine::Texts::get("quest.milestone.reward")),
                true);
    auto after = [] {
        EventManager::TriggerEvent(OnQuestClaimed{});
        CheckNotificationEvent::trigger();
    };
    // Without a window there is nothing to wait for, so the follow-up runs at once and the panels
    // still update.
    if (popup)
        popup->setOnClosedListener(after);
    else
        after();
}

}  // namespace game
