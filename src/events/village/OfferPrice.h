#pragma once
// The coin prices of the run's shops: by grade, with the discount card taken off when the run carries it,
// shown on a buy button in the colour of whether the player can pay.
#include <string>

#include "src/data/design/UnitEnums.h"

namespace game {

class ButtonText;

class OfferPrice {
public:
    OfferPrice() = delete;

    // The grade's price; with the discount card, times 1 - its share (so possibly a fraction).
    static float getPrice(Grade grade, bool hasDiscount);
    static float getPrice(Grade grade);
    // A whole price as an integer, a fraction with up to two decimals.
    static std::string priceText(float price);
    // Coins a price takes from a whole balance: a fraction costs the whole coin it starts.
    static int charge(float price);
    // The button's label reads the price in the colour of affordable, and the button takes taps iff affordable.
    static void showOnButton(ButtonText* button, float price, bool affordable);
};

}  // namespace game
