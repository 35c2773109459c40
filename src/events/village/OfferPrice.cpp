/*
 * Turns a grade into a price, the price into text, and the price into whole coins to take. Prices
 * stay float so that a discounted fraction survives until charge rounds it.
 */
#include "src/events/village/OfferPrice.h"

#include <cmath>
#include <cstdio>

#include "engine/resources/TextTable.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/board/run/GameHelper.h"
#include "src/board/tables/BonusCardHelper.h"
#include "src/core/utils/CommonUtils.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {
namespace {
constexpr engine::Color kAffordable{1.0f, 0.93f, 0.45f, 1};
constexpr engine::Color kOutOfReach{1.0f, 0.42f, 0.38f, 1};
}  // namespace

float OfferPrice::getPrice(Grade grade, bool hasDiscount) {
    const float price = static_cast<float>(GameHelper::getPrice(grade));
    // With a base price of 30 and a share of 0.25, this gives 30 * 0.75 = 22.5.
    return hasDiscount ? price * (1 - BonusCardHelper::getFirstValueBuff(BonusCardId::Discount)) : price;
}

float OfferPrice::getPrice(Grade grade) { return getPrice(grade, UiInGameHole::runHasBonusCard(BonusCardId::Discount)); }

std::string OfferPrice::priceText(float price) {
    // Whole prices leave here, so the zero stripping below cannot turn 10 into 1; 22.5 is printed
    // as 22.50 and then cut to 22.5.
    if (price == std::floor(price)) return std::to_string(static_cast<long long>(price));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(price));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    return text;
}

// Rounds up: 22.5 takes 23 coins, while 22 takes exactly 22.
int OfferPrice::charge(float price) { return static_cast<int>(std::ceil(price)); }

void OfferPrice::showOnButton(ButtonText* button, float price, bool affordable) {
    if (!button) return;
    button->setText(CommonUtils::FormatString(engine::Texts::get("shop.price"), priceText(price)));
    if (engine::Text* label = button->uiText()) label->setColor(affordable ? kAffordable : kOutOfReach);
    button->setInteractable(affordable);
}

}  // namespace game
