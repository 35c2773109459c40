/*
 * Sells run coins for diamonds: Open reads the player's remaining count, onClickButton makes the
 * exchange, and the Closed action lowers the count.
 */
#include "src/events/shops/PopupGetIngameCoin.h"

#include "src/board/player/PlayerMain.h"
#include "src/data/resources/DiamondResource.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupGetIngameCoin::Open() {
    Popup::Open();
    exchanged_ = false;
    PlayerMain* player = PlayerMain::instance();
    if (buttonWatch) buttonWatch->setInteractable(player && player->getIngameCoinCountLeft() > 0);
}

void PopupGetIngameCoin::onClickButton() {
    PlayerMain* player = PlayerMain::instance();
    // Tested before the diamonds go, so they are not spent without a player to credit or a count
    // left.
    if (exchanged_ || !player || player->getIngameCoinCountLeft() <= 0) return;
    if (!DiamondResource::tryToConsume(kDiamondPrice)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetDiamond();
        return;
    }
    exchanged_ = true;
    if (buttonWatch) buttonWatch->setInteractable(false);
    player->updateCoin(static_cast<float>(kCoinAmount), true);
    Close();
}

void PopupGetIngameCoin::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !exchanged_) return;
    // Cleared so that one exchange lowers the count once; a window closed without an exchange
    // leaves it alone.
    exchanged_ = false;
    if (PlayerMain* player = PlayerMain::instance()) player->decreaseGetIngameCoinCountLeft();
}

}  // namespace game
