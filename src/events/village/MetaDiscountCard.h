#pragma once
// Shows the discount card's pop-up over the global canvas when a shop opens with the card in the run.
#include <functional>

namespace game {

class MetaDiscountCard {
public:
    MetaDiscountCard() = delete;

    // action may be empty; without the effect's template it runs at once.
    static void showDiscountCard(std::function<void()> action);
};

}  // namespace game
