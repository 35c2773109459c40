#pragma once
// The currency form of the reward window: the amount rises, then the reward goes and the window closes by
// itself. The gold or diamonds shown are credited to the run's purse once, when it has closed.
#include <string_view>

#include "src/events/shops/PopupClaim.h"

namespace game {

class PopupCurrency : public PopupClaim {
public:
    static constexpr std::string_view kCacheKey = "game::PopupCurrency";
    static constexpr std::string_view kTemplateName = "PopupCurrency";
    static constexpr float kRiseY = 350;
    static constexpr float kRiseSeconds = 1.3f;
    static constexpr float kGiveDelaySeconds = 0.5f;

    void setData(const RewardInGameAsset* rewardInGame) override;
    void actionReward() override;
    void onPopupAction(PopupAction action) override;

private:
    bool credited_ = true;
};

}  // namespace game
