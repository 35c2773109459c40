#include "src/events/wheels/PopupAskMoreRoulette.h"

namespace game {

void PopupAskMoreRoulette::setCallBack(std::function<void()> ads_, std::function<void()> decline_) {
    ads = std::move(ads_);
    decline = std::move(decline_);
}

void PopupAskMoreRoulette::onClickSpinAD() {
    if (isClosing()) return;
    if (std::function<void()> action = std::exchange(ads, nullptr)) action();
    decline = nullptr;
    Close();
}

void PopupAskMoreRoulette::onClickDecline() {
    if (isClosing()) return;
    if (std::function<void()> action = std::exchange(decline, nullptr)) action();
    ads = nullptr;
    Close();
}

}  // namespace game
