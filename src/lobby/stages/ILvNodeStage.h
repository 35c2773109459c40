#pragma once
// A stage node of the world map: locked, the stage reached, or cleared, with its progression chest of
// 100 x (place in the map) diamonds. The chest pays once, and only once the stage is cleared, whatever the
// layout shows. One node of the world is selected at a time; a tap on the selected one clears the selection.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/stages/StageInfo.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class ILvNodeStage : public engine::Behaviour {
public:
    engine::Ref<ItemNode3> nodeStageStatus;
    engine::Ref<engine::Text> textStage;
    engine::Ref<engine::GameObject> markerCleared;
    engine::Ref<engine::GameObject> markerLocked;
    engine::Ref<ItemNode3> nodeRewardChest;
    engine::Ref<engine::Text> textRewardValue;
    engine::Ref<engine::GameObject> markerPositioning;
    engine::Ref<engine::GameObject> markerSelected;
    StageInfo stageInfo;

    int stageIndex() const { return stageIndex_; }
    // The world's selected node, or null.
    static ILvNodeStage* selectedNode();

    void setData(const StageInfo& info);
    void onClick();
    // True when the chest paid.
    bool onClickToClaimReward();

private:
    int stageIndex_ = 0;
};

}  // namespace game
