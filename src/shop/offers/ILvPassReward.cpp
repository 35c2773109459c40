/*
 * Shows one pass day on its free and paid tracks and pays out claims. setKey names the pass,
 * setData stores the day and adds the icons, and updateStatus sets the markers from
 * PassRewardHelper. A claim repeats the checks, records the day and then shows the reward.
 */
#include "src/shop/offers/ILvPassReward.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {
namespace {

void show(const engine::Ref<engine::GameObject>& marker, bool shown) {
    if (marker) marker->setActive(shown);
}

}  // namespace

// Returns the row for chaining. The key must be set before setData, which already reads the status
// with it.
ILvPassReward* ILvPassReward::setKey(std::string passKey) {
    key = std::move(passKey);
    return this;
}

void ILvPassReward::setData(int passDay, const PairPackageItemAsset& dayReward) {
    day = passDay;
    reward = dayReward;
    // pack1 belongs to the free track and pack2 to the paid one. A track without an entry or icon
    // container gets no icon, and the other is still filled.
    for (const auto& [track, pack] : {std::pair{PassRewardType::Free, reward.pack1}, std::pair{PassRewardType::Iap, reward.pack2}}) {
        auto found = mapUiReward.find(track);
        if (found == mapUiReward.end() || !found->second.iconContainer) continue;
        if (ItemResource* icon = ResourcePaths::getTemplateItemResource(pack.rewardType).instantiate(found->second.iconContainer.get()))
            icon->setAmount(pack.amount, kAmountPrefix);
    }
    updateStatus(PassRewardType::Free);
    updateStatus(PassRewardType::Iap);
}

// The free track needs no purchase; the paid one is asked each time, so buying the pass takes
// effect at the next update.
bool ILvPassReward::isTrackOpen(PassRewardType rewardType) const {
    return rewardType == PassRewardType::Free || PassRewardHelper::isPassPurchased(key);
}

void ILvPassReward::updateStatus(PassRewardType rewardType) {
    auto found = mapUiReward.find(rewardType);
    if (found == mapUiReward.end()) return;
    const UiRewardTriStatus& ui = found->second;
    const RewardStatus status = PassRewardHelper::getRewardStatus(day, key, rewardType);
    const bool open = isTrackOpen(rewardType);
    if (rewardType == PassRewardType::Iap) show(ui.markerIapLocked, !open);
    show(ui.markerClaimed, status == RewardStatus::Claimed);
    // Ready needs both the day and the track: a ready day on an unbought paid track shows the
    // locked and in-progress markers, not the ready one.
    show(ui.markerReadyClaim, status == RewardStatus::ReadyClaim && open);
    show(ui.markerInProgress, !open || status == RewardStatus::InProgress);
}

void ILvPassReward::claim(PassRewardType rewardType) {
    // The ready marker is not the only way here: a day not ready, already claimed or on a track not
    // bought pays nothing.
    if (!isTrackOpen(rewardType) || PassRewardHelper::getRewardStatus(day, key, rewardType) != RewardStatus::ReadyClaim) {
        // Redraws, so a marker that was out of date falls back in line with the saved state.
        updateStatus(rewardType);
        return;
    }
    // Recorded before the popup, so another press finds the day claimed and is turned away.
    PassRewardHelper::setClaimedDayReward(day, key, rewardType);
    updateStatus(rewardType);
    PopupListPackageReward::show(rewardType == PassRewardType::Free ? reward.pack1 : reward.pack2, engine::Texts::get(kRewardDescription),
                                 true);
}

}  // namespace game
