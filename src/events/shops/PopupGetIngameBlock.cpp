/*
 * Asks for a payment and then lets the stored action run once. show clears the paid flag and
 * stores the action; both buttons end in payAndClose, which sets the flag, so one showing takes
 * one payment.
 */
#include "src/events/shops/PopupGetIngameBlock.h"

#include "engine/core/Ref.h"
#include "src/data/resources/DiamondResource.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupGetIngameBlock* PopupGetIngameBlock::show(std::function<void()> onRequestSuccess) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupGetIngameBlock* popup = canvas ? canvas->showPopup<PopupGetIngameBlock>() : nullptr;
    if (popup) {
        popup->paid_ = false;
        popup->setData(std::move(onRequestSuccess));
    }
    return popup;
}

void PopupGetIngameBlock::onClickButtonDiamond() {
    if (paid_) return;
    // The call both checks and spends; when it fails the window stays open and unpaid, so the
    // player can try again after getting diamonds.
    if (!DiamondResource::tryToConsume(kDiamondPrice)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetDiamond();
        return;
    }
    payAndClose();
}

void PopupGetIngameBlock::onClickButtonWatchAd() {
    if (paid_) return;
    engine::Ref<PopupGetIngameBlock> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        // The window may have been closed or paid for while the ad played.
        PopupGetIngameBlock* popup = self.get();
        if (popup && popup->gameObject()->activeInHierarchy() && !popup->paid_ && !popup->isClosing()) popup->payAndClose();
    }, nullptr);
}

void PopupGetIngameBlock::payAndClose() {
    paid_ = true;
    std::function<void()> action = std::move(callback);
    // A moved-from function has an unspecified state, so it is emptied explicitly before Close
    // takes the action.
    callback = nullptr;
    Close(std::move(action));
}

PopupGetIngameBlock* CanvasGlobal::showPopupGetIngameBlock(std::function<void()> onRequestSuccess) {
    return PopupGetIngameBlock::show(std::move(onRequestSuccess));
}

}  // namespace game
