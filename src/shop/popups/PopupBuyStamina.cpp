/*
 * Sells stamina for diamonds or an ad, in different amounts, and shows the time to the next
 * recovery. Both ways hand the stamina to the reward list popup and then close this window. The
 * countdown is rebuilt from a fresh snapshot on a stamina update and on return to the application.
 */
#include "src/shop/popups/PopupBuyStamina.h"

#include <algorithm>

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdHelper.h"
#include "src/events/results/PopupListPackageReward.h"

namespace game {

namespace {
std::string amountText(int amount) { return CommonUtils::FormatString(engine::Texts::get("reward.amountFormat"), amount); }
}  // namespace

void PopupBuyStamina::start() {
    if (textAmountDiamond) textAmountDiamond->setText(amountText(kDiamondAmount));
    if (textDiamondPrice)
        textDiamondPrice->setText(display::NumberFormat::formatNumber(kDiamondPrice, display::NumberFormat::kEmptyAffix,
                                                                      display::NumberFormat::kEmptyAffix));
    if (textAmountFree) textAmountFree->setText(amountText(kAdAmount));
    refreshCountdown();
}

void PopupBuyStamina::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<StaminaUpdatedEvent>(this);
}

void PopupBuyStamina::onDisable() {
    EventManager::RemoveListener<StaminaUpdatedEvent>(this);
    Popup::onDisable();
}

// The countdown goes by its own waits, not by the clock, so it can be behind after time spent
// away. Returning reads the remaining seconds again.
void PopupBuyStamina::onApplicationFocus(bool focused) {
    if (focused) refreshCountdown();
}

void PopupBuyStamina::onApplicationPause(bool paused) {
    if (!paused) refreshCountdown();
}

// Static, so that the ad callback can grant without a living window. The stamina is not added here
// but passed on as a package item.
void PopupBuyStamina::grantStamina(int amount) {
    PopupListPackageReward::show(PackageItem(RewardType::Stamina, amount, 0), "", true);
}

void PopupBuyStamina::onClickButtonBuyWithDiamond() {
    // The price is taken before anything is granted; if it cannot be taken, nothing is granted and
    // the window stays open.
    if (!DiamondResource::tryToConsume(kDiamondPrice)) return;
    grantStamina(kDiamondAmount);
    Close();
}

void PopupBuyStamina::onClickButtonGetAd() {
    // Checked in the callback before closing, since the ad may end after the window is gone.
    engine::Ref<PopupBuyStamina> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self] {
        grantStamina(kAdAmount);
        if (PopupBuyStamina* popup = self.get()) popup->Close();
    }, nullptr);
}

void PopupBuyStamina::refreshCountdown() {
    // Stopping first makes this callable at any time: start, focus, pause and stamina events can
    // follow each other closely, and two countdowns would write over each other.
    stopRoutine(countdown_);
    if (!nodeCountdown_Full) return;
    if (StaminaHelper::isFullStamina()) {
        // Full stamina has no next step to wait for, so no task is started.
        nodeCountdown_Full->setPositive(false);
        return;
    }
    nodeCountdown_Full->setPositive(true);
    if (isActiveAndEnabled()) countdown_ = startRoutine(countdownTask(this));
}

engine::Routine PopupBuyStamina::countdownTask(PopupBuyStamina* self) {
    std::int64_t secondLeft = TimedRewardLimits::getRewardSnapshot(TimedRewardId::Stamina, false).secondsToNext;
    // Both texts are looked up once before the loop; only the time changes from second to second.
    const std::string value = CommonUtils::FormatString(engine::Texts::get("stamina.perStep"), StaminaHelper::kRefillPerStep);
    const std::string line = engine::Texts::get("stamina.countdownLine");
    for (;;) {
        // A negative remainder is shown as zero, and the check below then ends the task after that
        // one line.
        const std::string time = CommonUtils::formatTimerMins(std::max<std::int64_t>(secondLeft, 0), engine::Texts::get("stamina.timer"));
        if (self->textCountdownTime) self->textCountdownTime->setText(CommonUtils::FormatString(line, value, time));
        if (secondLeft <= 0) co_return;
        co_await engine::seconds(1);
        --secondLeft;
    }
}

}  // namespace game
