#include "src/shop/offers/PanelDailyDeal.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/rewards/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

std::vector<PackageItem> PanelDailyDeal::listReward() {
    return {PackageItem(RewardType::Diamond, kDiamondAmount, 0), PackageItem(RewardType::Stamina, kHeartAmount, 0),
            PackageItem(RewardType::FreeAdTicket, kFreeAdTicketAmount, 0)};
}

bool PanelDailyDeal::isDealOpen() { return TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount > 0; }

void PanelDailyDeal::start() {
    const std::string format = engine::Texts::get(kAmountFormat);
    if (textDiamondAmount) textDiamondAmount->setText(CommonUtils::FormatString(format, {kDiamondAmount}));
    if (textHeartAmount) textHeartAmount->setText(CommonUtils::FormatString(format, {kHeartAmount}));
    if (textFreeAdTicketAmount) textFreeAdTicketAmount->setText(CommonUtils::FormatString(format, {kFreeAdTicketAmount}));
    if (textPrice) textPrice->setText(engine::Texts::get(kPriceText));
    refresh();
}

void PanelDailyDeal::refresh() {
    const int count = TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount;
    if (buttonBuy) buttonBuy->setInteractable(count > 0);
    if (textBuyCount) textBuyCount->setText(CommonUtils::FormatString(engine::Texts::get(kBuyCountFormat), {1 - count}));
}

void PanelDailyDeal::onClickButtonPurchase() {
    if (!isDealOpen()) {
        refresh();
        return;
    }
    engine::Ref<PanelDailyDeal> self(this);
    ProductPackageHelper::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 1, ""), [self] {
        if (!claimDeal()) return;
        if (PanelDailyDeal* panel = self.get()) panel->refresh();
    });
}

bool PanelDailyDeal::claimDeal() {
    // Another panel may have taken the day's step while this ad played.
    if (!isDealOpen()) return false;
    TimedRewardLimits::countToNextReward(TimedRewardId::DailyDeal, 1);
    const std::vector<PackageItem> rewards = listReward();
    ProductPackageHelper::saveReward(rewards);
    PopupListPackageReward::show(rewards, engine::Texts::get(kRewardDescription), false);
    return true;
}

}  // namespace game
