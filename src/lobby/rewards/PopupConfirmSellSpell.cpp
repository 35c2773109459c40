/*
 * Shows the price and keeps the sale action until it is confirmed, for one run at most.
 */
#include "src/lobby/rewards/PopupConfirmSellSpell.h"

#include "src/data/format/NumberFormat.h"

namespace game {

void PopupConfirmSellSpell::setData(int price, std::function<void()> onConfirm) {
    if (engine::Text* text = textPrice.get()) text->setText(display::NumberFormat::formatNumber(price, "", ""));
    confirmCallback = std::move(onConfirm);
}

void PopupConfirmSellSpell::onClickButtonConfirm() {
    // The action is taken out and the member cleared before Close, so a second tap finds nothing
    // to run and the action does not depend on the window's state.
    std::function<void()> action = std::move(confirmCallback);
    confirmCallback = nullptr;
    Close();
    if (action) action();
}

}  // namespace game
