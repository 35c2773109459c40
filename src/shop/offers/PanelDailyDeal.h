#pragma once
// The day's deal: a fixed bundle on show, and whether the day's deal is still open. Its buy button has no
// action: no product or price is tied to the deal.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PanelDailyDeal : public engine::Behaviour {
public:
    static constexpr int kDiamondAmount = 1800;
    static constexpr int kHeartAmount = 25;
    static constexpr int kFreeAdTicketAmount = 5;
    static constexpr const char* kAmountFormat = "reward.amountFormat";
    static constexpr const char* kBuyCountFormat = "dailyDeal.buyCount";

    engine::Ref<engine::Text> textDiamondAmount;
    engine::Ref<engine::Text> textHeartAmount;
    engine::Ref<engine::Text> textFreeAdTicketAmount;
    engine::Ref<engine::Button> buttonBuy;
    engine::Ref<engine::Text> textPrice;  // the layout's; the panel does not write it
    engine::Ref<engine::Text> textBuyCount;

    static bool isDealOpen();

    void start() override;
    void refresh();
    void onClickButtonPurchase() {}
};

}  // namespace game
