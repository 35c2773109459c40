/*
 * Sells a fixed amount of stamina for diamonds or an ad and counts down to the next recovery. Both
 * ways end in a claim window and close this one. Stamina updates, heard only while the window is
 * enabled, restart the countdown.
 */
#include "src/shop/popups/PopupBuyEnergy.h"

#include <string>

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/DataEvents.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/ui/toast/Toast.h"

namespace game {

void PopupBuyEnergy::start() {
    if (textAmount) textAmount->setText(CommonUtils::FormatString(engine::Texts::get("reward.amountFormat"), kAmount));
    if (textDiamondPrice) textDiamondPrice->setText(display::NumberFormat::formatNumber(kDiamondPrice));
    refreshCountdown();
}

void PopupBuyEnergy::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<StaminaUpdatedEvent>(this);
}

void PopupBuyEnergy::onDisable() {
    EventManager::RemoveListener<StaminaUpdatedEvent>(this);
    Popup::onDisable();
}

void PopupBuyEnergy::OnEvent(StaminaUpdatedEvent) {
    // refreshCountdown does not stop a running countdown itself, so without this two tasks would
    // write the same text.
    stopRoutine(countdown_);
    refreshCountdown();
}

void PopupBuyEnergy::grantEnergy() {
    StaminaHelper::update(kAmount);
    PopupClaimReward::show(ClaimRewardType::Energy, kAmount);
}

// Does not check the balance; the caller must have made sure the price can be paid.
void PopupBuyEnergy::payAndGrantEnergy() {
    // The price and the stamina it buys land in one commit.
    ProductPackageHelper::inOneCommit([] {
        DiamondResource::update(-kDiamondPrice, true, false);
        StaminaHelper::update(kAmount);
    });
    // Comes after the commit, so the diamond counter is refreshed once both changes are made.
    DataEvents::refreshAll(CounterWidget::UiResourceDiamond);
    PopupClaimReward::show(ClaimRewardType::Energy, kAmount);
}

void PopupBuyEnergy::onClickButtonBuyWithDiamond() {
    // Exactly 180 diamonds are enough; 179 raise the toast and leave the window open.
    if (DiamondResource::value() < kDiamondPrice) {
        Toast::raise(engine::Texts::get("toast.notEnoughDiamonds"), kToastSeconds);
        return;
    }
    payAndGrantEnergy();
    Close();
}

void PopupBuyEnergy::onClickButtonGetAd() {
    engine::Ref<PopupBuyEnergy> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self] {
        // The grant is static and needs no window, so a finished ad pays even when the popup is
        // gone; only the closing depends on it.
        grantEnergy();
        if (PopupBuyEnergy* popup = self.get()) popup->Close();
    }, nullptr);
}

void PopupBuyEnergy::refreshCountdown() {
    if (!nodeCountdown_Full) return;
    if (StaminaHelper::isFullStamina()) {
        nodeCountdown_Full->setPositive(false);
        return;
    }
    nodeCountdown_Full->setPositive(true);
    // The countdown starts only on an active window. The node is switched either way.
    if (isActiveAndEnabled()) countdown_ = startRoutine(countdownTask(this));
}

// The seconds are read once and then counted down by waiting. With 2 left it writes 2, 1 and 0 and
// ends; the next countdown needs another refresh. The task uses the bare pointer, so it must not
// outlive the window.
engine::Routine PopupBuyEnergy::countdownTask(PopupBuyEnergy* self) {
    std::int64_t secondLeft = TimedRewardLimits::getRewardSnapshot(TimedRewardId::Stamina, false).secondsToNext;
    for (;;) {
        if (self->textCountdownTime)
            self->textCountdownTime->setText(CommonUtils::formatTimerMins(secondLeft, engine::Texts::get("stamina.timer")));
        if (secondLeft <= 0) co_return;
        co_await engine::seconds(1);
        --secondLeft;
    }
}

}  // namespace game
