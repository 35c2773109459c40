#include "src/shop/ads/PopupGameSpeedBoost.h"

#include <string>

#include "src/core/utils/CommonUtils.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupGameSpeedBoost* PopupGameSpeedBoost::show(std::function<void()> onWatchAd) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupGameSpeedBoost* popup = global ? global->showPopup<PopupGameSpeedBoost>() : nullptr;
    if (popup) popup->setCallback(std::move(onWatchAd));
    return popup;
}

void PopupGameSpeedBoost::start() {
    if (textGuide) textGuide->setText(CommonUtils::FormatString(textGuide->text(), kGuideAmount));
}

void PopupGameSpeedBoost::onClickButtonWatch() {
    // The action is taken now: it runs once, even if the window is gone when the ad pays.
    std::function<void()> action = onWatchAdCallback;
    engine::Ref<PopupGameSpeedBoost> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self, action] {
        if (action) action();
        if (PopupGameSpeedBoost* popup = self.get()) popup->Close();
    }, nullptr);
}

}  // namespace game
