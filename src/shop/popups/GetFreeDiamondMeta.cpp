/*
 * Pays diamonds for a rewarded ad within a daily allowance. A tap checks the allowance and starts
 * the ad; the reward callback checks it again before paying and counting the use. The limit itself
 * lives in TimedRewardLimits, while countLeft is only the number on show.
 */
#include "src/shop/popups/GetFreeDiamondMeta.h"

#include <string>

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/toast/Toast.h"

namespace game {

int GetFreeDiamondMeta::getAvailableCount() {
    return TimedRewardLimits::getRewardSnapshot(TimedRewardId::DiamondLobbyFree, false).availableCount;
}

void GetFreeDiamondMeta::start() {
    setCountLeft(getAvailableCount());
    if (textMenu) textMenu->setText(std::to_string(kDiamonds));
}

void GetFreeDiamondMeta::setCountLeft(int count) {
    if (fxShine) fxShine->setActive(count > 0);
    if (groupCount) groupCount->setActive(count > 0);
    if (textCountLeft) textCountLeft->setText(CommonUtils::FormatString(engine::Texts::get("freeDiamond.countLeft"), count, kDailyAds));
}

void GetFreeDiamondMeta::onClick() {
    // Read afresh on each tap, because start shows the count without storing it in this field.
    countLeft = getAvailableCount();
    if (countLeft < 1) {
        Toast::raise(engine::Texts::get("freeDiamond.noneLeft"), kToastSeconds);
        return;
    }
    // The ad can outlast this object. If it does, the callback pays and counts the use itself,
    // without the flying icons or the label.
    engine::Ref<GetFreeDiamondMeta> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self] {
        if (GetFreeDiamondMeta* meta = self.get()) {
            meta->onWatchAdSuccess();
        } else if (getAvailableCount() > 0) {
            DiamondResource::update(kDiamonds, true, true);
            TimedRewardLimits::countToNextReward(TimedRewardId::DiamondLobbyFree, 1);
        }
    }, nullptr);
}

void GetFreeDiamondMeta::onWatchAdSuccess() {
    // Two ads may have been started on the last use; the first to finish takes it and the second
    // stops here.
    if (getAvailableCount() < 1) return;
    DiamondResource::update(kDiamonds, true, false);
    TimedRewardLimits::countToNextReward(TimedRewardId::DiamondLobbyFree, 1);
    // The counter takes the new amount when the flying icons land, once.
    if (UiResourceDiamond* counter = UiResourceDiamond::instance())
        counter->tweenValueVisually(transform()->position(), nullptr, nullptr);
    --countLeft;
    setCountLeft(countLeft);
}

}  // namespace game
