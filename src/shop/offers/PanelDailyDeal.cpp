/*
 * Fills the deal panel from fixed amounts and the daily deal's timed-reward snapshot. The amounts
 * are written once at start, while the button and the count are set again on every refresh, so an
 * owner can call that alone when the day may have changed.
 */
#include "src/shop/offers/PanelDailyDeal.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

bool PanelDailyDeal::isDealOpen() { return TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount > 0; }

void PanelDailyDeal::start() {
    const std::string format = engine::Texts::get(kAmountFormat);
    if (textDiamondAmount) textDiamondAmount->setText(CommonUtils::FormatString(format, {kDiamondAmount}));
    if (textHeartAmount) textHeartAmount->setText(CommonUtils::FormatString(format, {kHeartAmount}));
    if (textFreeAdTicketAmount) textFreeAdTicketAmount->setText(CommonUtils::FormatString(format, {kFreeAdTicketAmount}));
    refresh();
}

void PanelDailyDeal::refresh() {
    const int count = TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount;
    if (buttonBuy) buttonBuy->setInteractable(count > 0);
    // Shows deals used out of one: 1 available gives 0, none available gives 1.
    if (textBuyCount) textBuyCount->setText(CommonUtils::FormatString(engine::Texts::get(kBuyCountFormat), {1 - count}));
}

}  // namespace game
