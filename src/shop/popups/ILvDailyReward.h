#pragma once
// One day of the login calendar: its number, its reward icons and whether it is claimed, ready or locked.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/events/results/ILvPackageReward.h"

namespace game {

enum class DailyCellState { Locked, ReadyClaim, Claimed };

class ILvDailyReward : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textDay;
    std::vector<engine::Ref<ILvPackageReward>> listRewardHolder;
    engine::Ref<engine::GameObject> markerLocked;
    engine::Ref<engine::GameObject> markerClaimed;
    engine::Ref<engine::GameObject> decorReadyClaim;
    std::vector<PackageItem> listPackageReward;

    // Icons beyond the day's rewards are hidden, rewards beyond the icons are not shown.
    void setData(int day, const std::vector<PackageItem>& rewards);
    void setClaimed() { setState(false, true, false); }
    void setUnclaimed() { setState(true, false, false); }
    void setReadyClaim() { setState(false, false, true); }
    DailyCellState state() const;

private:
    void setState(bool locked, bool claimed, bool ready);
};

}  // namespace game
