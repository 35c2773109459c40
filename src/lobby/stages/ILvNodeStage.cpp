/*
 * Fills a map node from the player's progress, handles its selection and pays its chest. setData
 * must run first, because it sets the stage index and info that the claim relies on. The selection
 * lives in one slot shared by all nodes, so a tap on one node also updates the marker of another.
 */
#include "src/lobby/stages/ILvNodeStage.h"

#include "engine/resources/TextTable.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/stages/StageHelper.h"
#include "src/events/results/PopupListPackageReward.h"

namespace game {

ILvNodeStage* ILvNodeStage::selectedNode() { return SingletonSlot<ILvNodeStage>::instance(); }

void ILvNodeStage::setData(const StageInfo& info) {
    stageInfo = info;
    stageIndex_ = StageHelper::getStageIndexFromStageInfo(info);
    const TriState state = StageHelper::getReachingState(stageIndex_);
    if (nodeStageStatus) nodeStageStatus->setState(state);
    // indexInMap counts from 0, so the first stage of a map shows as 1.
    if (textStage) textStage->setText(std::to_string(info.indexInMap + 1));
    if (markerCleared) markerCleared->setActive(state == TriState::State3);
    if (markerLocked) markerLocked->setActive(state == TriState::State1);
    if (markerPositioning) markerPositioning->setActive(state == TriState::State2);
    if (nodeRewardChest) nodeRewardChest->setState(StageHelper::getRewardChestState(stageIndex_, 0));
    if (textRewardValue) textRewardValue->setText(display::NumberFormat::formatNumber(StageHelper::getRewardAmount(info)));
    // The selection belongs to the node and not to its stage, so a node given new data keeps its
    // marker.
    if (markerSelected) markerSelected->setActive(selectedNode() == this);
}

void ILvNodeStage::onClick() {
    ILvNodeStage* previous = selectedNode();
    if (previous && previous->markerSelected) previous->markerSelected->setActive(false);
    // The marker is already off here, so a second tap only has to empty the slot.
    if (previous == this) {
        SingletonSlot<ILvNodeStage>::claim(nullptr, SingletonRule::LastWins);
        return;
    }
    SingletonSlot<ILvNodeStage>::claim(this, SingletonRule::LastWins);
    if (markerSelected) markerSelected->setActive(true);
}

// Claim state is read from the stored progress rather than the node's picture, so a node drawn
// earlier cannot pay twice.
bool ILvNodeStage::onClickToClaimReward() {
    // Only a cleared stage's unclaimed chest pays; the mark is written before the grant so a second tap finds it.
    if (StageHelper::getRewardChestState(stageIndex_, 0) != TriState::State2) return false;
    StageHelper::setIsStageProgressionChestClaimed(stageIndex_, 0);
    if (nodeRewardChest) nodeRewardChest->setState(TriState::State3);
    PopupListPackageReward::show(RewardType::Diamond, StageHelper::getRewardAmount(stageInfo), engine::Texts::get("reward.claimed"), true);
    return true;
}

}  // namespace game
