/*
 * Shows one deposit tier and pays it out. setData fills the row, refresh derives the button and
 * marker from the saved total and claimed flag, and a successful claim shows the rewards and
 * refreshes again.
 */
#include "src/shop/offers/ILvDepositGift.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

void ILvDepositGift::setData(const DepositGiftTier& depositeMilestoneInfo, int tierIndex) {
    tier = depositeMilestoneInfo;
    index = tierIndex;
    // Rows are added to what content already holds, so this is meant to run once per tier row.
    if (engine::Transform* parent = content.get())
        for (const PackageItem& item : tier.listPackageReward)
            if (ILvPackageReward* row = prefabPackageReward.instantiate(parent)) row->setData(item, true, true);
    refresh();
}

void ILvDepositGift::refresh() {
    const int total = DepositGiftHelper::getPriceDeposited();
    const bool claimed = DepositGiftHelper::isClaimed(index);
    const bool reached = total >= tier.priceRequired;
    // Off once claimed: the claim cannot be repeated whatever covers the button.
    if (buttonClaim) {
        buttonClaim->setInteractable(reached && !claimed);
        // Until the tier is reached the button shows its price: 199 hundredths is passed on as
        // 1.99.
        buttonClaim->setText(reached ? engine::Texts::get(kClaimText)
                                     : CommonUtils::FormatString(engine::Texts::get(kPriceFormat),
                                                                 display::NumberFormat::formatNumber(static_cast<float>(tier.priceRequired) / 100.0f)));
    }
    if (markerSoldOut) markerSoldOut->setActive(claimed);
}

void ILvDepositGift::onClickClaimReward() {
    // The claim is recorded before anything is shown, so a repeated press stops here.
    if (!DepositGiftHelper::claim(index)) return;
    PopupListPackageReward::show(ProductPackageHelper::validateListPackageItem(tier.listPackageReward, 1.0f),
                                 engine::Texts::get(kRewardDescription), true);
    refresh();
}

}  // namespace game
