/*
 * Holds two one-shot actions and runs at most one of them, before the popup closes.
 */
#include "src/events/wheels/PopupAskMoreRoulette.h"

#include "src/ui/popups/CanvasGlobal.h"
namespace game {

void PopupAskMoreRoulette::setCallBack(std::function<void()> ads_, std::function<void()> decline_) {
    ads = std::move(ads_);
    decline = std::move(decline_);
}

void PopupAskMoreRoulette::onClickSpinAD() {
    if (isClosing()) return;
    // The member is emptied before the action runs, so a click arriving during the action finds
    // nothing to run again.
    if (std::function<void()> action = std::exchange(ads, nullptr)) action();
    decline = nullptr;
    Close();
}

void PopupAskMoreRoulette::onClickDecline() {
    if (isClosing()) return;
    if (std::function<void()> action = std::exchange(decline, nullptr)) action();
    // The action not chosen is dropped along with whatever it captured.
    ads = nullptr;
    Close();
}

PopupAskMoreRoulette* CanvasGlobal::showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline) {
    PopupAskMoreRoulette* popup = showPopup<PopupAskMoreRoulette>();
    // If the popup could not be shown, neither action is kept and the caller gets null.
    if (popup) popup->setCallBack(std::move(ads), std::move(decline));
    return popup;
}

}  // namespace game
