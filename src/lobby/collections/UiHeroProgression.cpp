/*
 * Turns a card count and a price into a bar, a full look and a text, with each widget optional.
 */
#include "src/lobby/collections/UiHeroProgression.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void UiHeroProgression::setData(int heroLevel, int cardCount, int price) {
    if (textLevel1) textLevel1->setText(std::to_string(heroLevel));
    // A price of 0 or less counts as already covered.
    const float share = price > 0 ? std::clamp(static_cast<float>(cardCount) / static_cast<float>(price), 0.0f, 1.0f) : 1.0f;
    // The clamp makes 12 cards of 10 exactly 1, so full; 5 of 10 gives 0.5 and shows the partial
    // bar.
    const bool full = share >= 1;
    if (cardProgressBar) {
        cardProgressBar->gameObject()->setActive(!full);
        cardProgressBar->setFillAmount(share);
    }
    if (fullfilledProgressBar) fullfilledProgressBar->setActive(full);
    if (nodeLevelUpgradableActive) nodeLevelUpgradableActive->setPositive(full);
    // Takes the unclamped count, so a surplus stays visible.
    if (textCardProgress) textCardProgress->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.cards.progress"), cardCount, price));
}

}  // namespace game
