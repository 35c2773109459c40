#include "src/battle/units/ILvHealth.h"

#include <cmath>
#include <string>

#include "engine/resources/TextTable.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void ILvHealth::setData(float percent, int reachedRound, int coinCount) {
    percent_ = percent;
    coin_ = static_cast<int>(percent * static_cast<float>(price_coin) * static_cast<float>(reachedRound + 1));
    const char* key = percent > 0.2f ? "battle.healLarge" : "battle.healSmall";
    // Whole per cents: 0.3 in single precision would read 30.000002.
    const int shownPercent = static_cast<int>(std::lround(percent * 100));
    if (textHP) textHP->setText(CommonUtils::FormatString(engine::Texts::get(key), {shownPercent}));
    if (buttonText) {
        // Holding exactly the price is not enough: the row asks for more coins than it costs.
        buttonText->setInteractable(coin_ < coinCount);
        ComponentExtensions::trySetTextUi(buttonText->gameObject(), std::to_string(coin_));
    }
}

}  // namespace game
