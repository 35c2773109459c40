#include "src/events/shops/PopupGetIngameBlock.h"

#include "src/data/resources/DiamondResource.h"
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
    if (!DiamondResource::tryToConsume(kDiamondPrice)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetDiamond();
        return;
    }
    paid_ = true;
    std::function<void()> action = std::move(callback);
    callback = nullptr;
    Close(std::move(action));
}

}  // namespace game
