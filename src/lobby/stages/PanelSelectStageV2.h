#pragma once
// The stage stepper: steps between stage 1 and the farthest stage reached, shows the stage's map and number,
// enters the stage, and raids a stage already passed. A raid spends a raid ticket and 5 stamina and grants
// the stage's rewards; a stage without rewards is not raided, so nothing is paid for an empty raid.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/stages/StageInfo.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class PanelSelectStageV2 : public engine::Behaviour {
public:
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::GameObject> buttonNextStage;
    engine::Ref<engine::GameObject> buttonPrevStage;
    engine::Ref<engine::Text> textMapName;
    engine::Ref<engine::Text> textStage;
    engine::Ref<ButtonText> buttonRaid;
    engine::Ref<ButtonText> buttonEnter;
    engine::Ref<engine::Transform> mapPreviewContainer;
    StageInfo stageInfo;
    int previewMapIndex = -1;

    void start() override;
    void showStage(int stageIndex);
    void onClickButtonNextStage() { showStage(stageInfo.stageIndex + 1); }
    void onClickButtonPrevStage() { showStage(stageInfo.stageIndex - 1); }
    void onClickButtonEnter();
    // True when the raid was paid and granted.
    bool onClickButtonRaid();
    // The rewards a raid of the stage grants: the stage's own, at full completion.
    static std::vector<PackageItem> getRaidRewards(int stageIndex);

private:
    void showMapPreview();
};

}  // namespace game
