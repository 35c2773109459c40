/*
 * Draws one calendar day. setData fills the number and icons, and the state is held by the markers
 * themselves, with no separate field.
 */
#include "src/shop/popups/ILvDailyReward.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void ILvDailyReward::setData(int day, const std::vector<PackageItem>& rewards) {
    if (textDay) textDay->setText(CommonUtils::FormatString(engine::Texts::get("dailyReward.day"), day));
    listPackageReward = rewards;
    for (std::size_t i = 0; i < listRewardHolder.size(); ++i) {
        ILvPackageReward* icon = listRewardHolder[i].get();
        // An empty holder slot is skipped but keeps its index, so the reward at that position is
        // not shown.
        if (!icon) continue;
        const bool used = i < rewards.size();
        icon->gameObject()->setActive(used);
        if (used) icon->setData(rewards[i], true, true);
    }
}

void ILvDailyReward::setState(bool locked, bool claimed, bool ready) {
    if (markerLocked) markerLocked->setActive(locked);
    if (markerClaimed) markerClaimed->setActive(claimed);
    if (decorReadyClaim) decorReadyClaim->setActive(ready);
}

// Reads the state back from the markers, claimed first. With both the claimed and ready markers
// off or unset the day counts as locked, whatever markerLocked shows.
DailyCellState ILvDailyReward::state() const {
    if (markerClaimed && markerClaimed->activeSelf()) return DailyCellState::Claimed;
    if (decorReadyClaim && decorReadyClaim->activeSelf()) return DailyCellState::ReadyClaim;
    return DailyCellState::Locked;
}

}  // namespace game
