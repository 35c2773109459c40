/*
 * Keeps one claim in the running world's state: asking with canShowDiscoundCard claims nothing,
 * only setShowed does.
 */
#include "src/shop/rows/DiscountCardHelper.h"

#include "src/core/services/GameServices.h"

namespace game {

DiscountCardHelper::State& DiscountCardHelper::state() { return GameServices::current().get<State>(); }

bool DiscountCardHelper::canShowDiscoundCard(const std::string& namePopup) {
    const State& s = state();
    return !s.isShown || s.shownPopupName == namePopup;
}

void DiscountCardHelper::setShowed(const std::string& namePopup) {
    State& s = state();
    // The first name stays, so the owner keeps getting true from canShowDiscoundCard and other
    // names get false.
    if (s.isShown) return;
    s.isShown = true;
    s.shownPopupName = namePopup;
}

std::optional<std::string> DiscountCardHelper::getShownDiscountSource() { return state().shownPopupName; }

}  // namespace game
