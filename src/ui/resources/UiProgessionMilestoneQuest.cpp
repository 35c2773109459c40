/*
 * Redraws the star bar from the quest data, starting a new day first when one is due and hiding
 * the picked node's reward info last.
 */
#include "src/ui/resources/UiProgessionMilestoneQuest.h"

#include "engine/resources/TextTable.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void UiProgessionMilestoneQuest::updateUi() {
    if (TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyQuestStar, false).availableCount > 0) {
        // The reset comes before the claimed stars are read below, so the text and slider show the
        // new day's count.
        QuestHelper::resetClaimedDailyQuestStar();
        TimedRewardLimits::countToNextReward(TimedRewardId::DailyQuestStar, 1);
    }
    const std::vector<QuestMilestoneReward>& milestones = QuestHelper::listMilestone();
    // With 5 nodes and 4 milestones only the first 4 nodes are filled; the fifth is left
    // untouched.
    const std::size_t nodes = std::min(listMilestone.size(), milestones.size());
    for (std::size_t i = 0; i < nodes; ++i)
        if (listMilestone[i]) listMilestone[i]->setData(this, milestones[i]);
    claimedStarCount = QuestHelper::getClaimedDailyQuestStar();
    if (textDailyQuestStarValue)
        textDailyQuestStarValue->setText(
            display::NumberFormat::formatNumber(claimedStarCount, engine::Texts::get(kStarPrefixKey), engine::Texts::get(kStarSuffixKey)));
    // The last node's threshold fills the bar; a threshold of 0 would divide by zero and reads as full.
    if (sliderProgession && nodes > 0) {
        const int threshold = milestones[nodes - 1].star;
        // 30 stars against a threshold of 120 give 0.25.
        sliderProgession->setValue(threshold > 0 ? static_cast<float>(claimedStarCount) / static_cast<float>(threshold) : 1.0f);
    }
    hideInfoRewardCurrentPickMilestone();
}

}  // namespace game
