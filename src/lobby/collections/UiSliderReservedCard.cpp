/*
 * Turns card counts into a bar value and a label.
 */
#include "src/lobby/collections/UiSliderReservedCard.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void UiSliderReservedCard::setData(int upgradeCardCost, int reservedCards) {
    if (!sliderReservedCard) return;
    // Also keeps the division below from a zero cost.
    if (upgradeCardCost < 1) {
        sliderReservedCard->setValue(0);
        sliderReservedCard->setText(engine::Texts::get("lobbyHeroes.cards.noNextLevel"));
        return;
    }
    // Cast first, or 3 of 10 would divide to 0 instead of 0.3. Surplus cards pass 1: 15 of 10
    // gives 1.5.
    sliderReservedCard->setValue(static_cast<float>(reservedCards) / static_cast<float>(upgradeCardCost));
    sliderReservedCard->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.cards.progress"), reservedCards, upgradeCardCost));
}

}  // namespace game
