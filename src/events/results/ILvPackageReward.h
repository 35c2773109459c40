#pragma once
// One reward row: the reward's icon (its reward-item template) with its amount, popping in when asked.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class ILvPackageReward : public engine::Behaviour {
public:
    static constexpr float kAppearSeconds = 0.25f;

    engine::Ref<engine::Transform> iconContainer;
    // The cell's background; setFrameByGrade dresses it in the grade's frame.
    engine::Ref<engine::Image> frame;
    PackageItem packageReward;

    // Replaces the icon with one for packageReward.
    void setData(const PackageItem& reward, bool isAppearAnimation, bool isActiveFrameResource);
    // Shows twice the reward's own amount (not twice what is shown) and pops in again.
    void onClaimOnceMore();
    // Nothing when no icon has been made yet.
    void hideTextAmount();
    void setFrameByGrade(Grade grade);

private:
    void playAppearAnimation();
};

}  // namespace game
