/*
 * Shows the stored offers, the closing countdown and the refreshes left. Opening and a successful
 * refresh both run refreshUi, which reads everything again from BlackMarketHelper. The refresh
 * button starts a rewarded ad, whose callback spends one refresh and redraws the window if it
 * still exists. When the countdown runs out, the window closes itself.
 */
#include "src/lobby/blackmarket/PopupBlackMarket.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/rows/BlackMarketHelper.h"

namespace game {

void PopupBlackMarket::Open() {
    Popup::Open();
    refreshUi();
}

void PopupBlackMarket::refreshUi() {
    const std::vector<BlackMarketPackageItem> offers = BlackMarketHelper::getListPackageFromCache();
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        ILvBlackMarket* row = listItem[i].get();
        if (!row) continue;
        // Rows beyond the stored offers stay hidden rather than show what is not for sale.
        row->gameObject()->setActive(i < offers.size());
        // The row gets its position in the cached list, the same index it later buys with.
        if (i < offers.size()) row->setData(offers[i], static_cast<int>(i));
    }
    // refreshUi runs again after each refresh, so the old countdown must end first, or two would
    // run and each would call Close.
    stopRoutine(countdown_);
    countdown_ = startRoutine(countdownTimeLeft(this, BlackMarketHelper::getSecondsLeftOpen()));
    const int left = BlackMarketHelper::getRefreshCountLeft();
    if (buttonRefresh) buttonRefresh->setInteractable(left > 0);
    if (textRefreshCount)
        textRefreshCount->setText(CommonUtils::FormatString(engine::Texts::get("blackMarket.refreshes"), left, BlackMarketHelper::MAX_REFRESH_COUNT));
}

engine::Routine PopupBlackMarket::countdownTimeLeft(PopupBlackMarket* self, std::int64_t seconds) {
    // Zero still gets its second on screen before the window closes.
    while (seconds >= 0) {
        if (self->textTimeLeft) self->textTimeLeft->setText(CommonUtils::formatTimerHours(seconds, engine::Texts::get("patrol.timer")));
        co_await engine::seconds(1);
        --seconds;
    }
    self->Close();
}

void PopupBlackMarket::onClickButtonRefresh() {
    // Checked before the ad, so that nobody watches one for nothing; applyRefresh checks again
    // because the count may have changed meanwhile.
    if (BlackMarketHelper::getRefreshCountLeft() < 1) return;
    engine::Ref<PopupBlackMarket> self(this);
    // The reward must not depend on the window: if it has gone when the ad ends, the static
    // applyRefresh still renews the offers, only without a redraw.
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self] {
        if (PopupBlackMarket* popup = self.get())
            popup->onRefreshAdWatched();
        else
            applyRefresh();
    }, nullptr);
}

bool PopupBlackMarket::applyRefresh() {
    if (BlackMarketHelper::getRefreshCountLeft() < 1) return false;
    BlackMarketHelper::refreshListPackage();
    BlackMarketHelper::decreaseRefreshCountLeft();
    return true;
}

void PopupBlackMarket::onRefreshAdWatched() {
    // With no refresh left the offers have not changed, so there is nothing to redraw.
    if (applyRefresh()) refreshUi();
}

}  // namespace game
