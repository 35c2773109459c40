#pragma once
// A text button that shows a package price with the icon of its currency.
#include "src/data/design/RewardRecords.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/TextOrder.h"

namespace game {

class ButtonPrice : public ButtonText {
public:
    TextOrder textOrder = TextOrder::Primary;
    engine::Transform* iconCurrencyContainer = nullptr;

    // Each call adds one more currency icon; nothing is removed.
    void setupPrice(const PackagePricing& pricing);
};

}  // namespace game
