#pragma once
// One wave chest of a stage: ahead of the stage's best wave, claimable, or claimed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class ILvStageAchievementReward : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textWaveNumber;
    std::vector<engine::Ref<engine::Transform>> listSlot;
    engine::Ref<ItemNode3> nodeClaimReward;
    int stageIndex = 0;
    int waveId = 0;
    ListPackageItem listPackageItem;

    void setData(int stage, int wave, const ListPackageItem& rewards);
    TriState state() const;
    void refresh();
    // Checks the stored state first: a chest that is not claimable grants nothing, whatever the layout shows.
    void onClickClaimReward();
};

}  // namespace game
