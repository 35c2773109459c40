#pragma once
// The day's deal: a fixed bundle paid with one rewarded ad, once per calendar day.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"

namespace game {

class PanelDailyDeal : public engine::Behaviour {
public:
    static constexpr int kDiamondAmount = 1800;
    static constexpr int kHeartAmount = 25;
    static constexpr int kFreeAdTicketAmount = 5;
    static constexpr const char* kAmountFormat = "reward.amountFormat";
    static constexpr const char* kBuyCountFormat = "dailyDeal.buyCount";
    static constexpr const char* kPriceText = "dailyDeal.price";
    static constexpr const char* kRewardDescription = "dailyDeal.rewarded";

    engine::Ref<engine::Text> textDiamondAmount;
    engine::Ref<engine::Text> textHeartAmount;
    engine::Ref<engine::Text> textFreeAdTicketAmount;
    engine::Ref<engine::Button> buttonBuy;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textBuyCount;

    static std::vector<PackageItem> listReward();
    static bool isDealOpen();

    void start() override;
    void refresh();
    void onClickButtonPurchase();

private:
    // Takes the day's step and grants the bundle; false when the step was already used.
    static bool claimDeal();
};

}  // namespace game
