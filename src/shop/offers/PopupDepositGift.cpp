/*
 * Pairs the laid-out rows with the deposit tiers by index, stopping at the shorter list, and
 * writes the total.
 */
#include "src/shop/offers/PopupDepositGift.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void PopupDepositGift::start() { init(); }

void PopupDepositGift::init() {
    const auto& tiers = DepositGiftHelper::listDepositMilestone();
    for (std::size_t i = 0; i < listILvDepositGift.size() && i < tiers.size(); ++i)
        if (listILvDepositGift[i]) listILvDepositGift[i]->setData(tiers[i], static_cast<int>(i));
    // The total is held in hundredths: 1999 becomes 19.99 before formatting.
    if (textTotal)
        textTotal->setText(CommonUtils::FormatString(
            engine::Texts::get(kTotalFormat),
            display::NumberFormat::formatNumber(static_cast<float>(DepositGiftHelper::getPriceDeposited()) / 100.0f)));
}

}  // namespace game
