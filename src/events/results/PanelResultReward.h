#pragma once
// The reward row of the result screens: reveals one reward cell after another, and later doubles the
// amounts of the cells whose reward was granted again. Its cells live as long as the panel.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/RewardRecords.h"
#include "src/events/results/ILvPackageReward.h"

namespace game {

class PanelResultReward : public engine::Behaviour {
public:
    static constexpr double kFirstWait = 0.2;
    static constexpr double kCellWait = 0.2;
    static constexpr double kDoubleWait = 0.15;

    ComponentTemplate<ILvPackageReward> itemRewardTemplate;
    engine::Ref<engine::Transform> layoutItemReward;

    const std::vector<engine::Ref<ILvPackageReward>>& listItemReward() const { return listItemReward_; }

    void showReward(std::vector<PackageItem> listReward);
    void showDoubleReward(std::vector<PackageItem> listAdditionalReward);

private:
    static engine::Routine revealCells(PanelResultReward* self, std::vector<PackageItem> listReward);
    static engine::Routine doubleCells(PanelResultReward* self, std::vector<PackageItem> listAdditionalReward);

    std::vector<engine::Ref<ILvPackageReward>> listItemReward_;
    int revealing_ = 0;
};

}  // namespace game
