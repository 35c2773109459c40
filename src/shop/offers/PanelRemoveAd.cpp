/*
 * Shows the remove-ads bonus and price, and pays that bonus when the matching purchase event
 * arrives. The panel listens only while enabled, so the bonus paid here depends on it being up at
 * that moment. Ownership, read at start and on each tap, decides whether buying is offered.
 */
#include "src/shop/offers/PanelRemoveAd.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

void PanelRemoveAd::start() {
    const std::string format = engine::Texts::get("reward.amountFormat");
    if (textDiamondAmount) textDiamondAmount->setText(CommonUtils::FormatString(format, kBonusDiamond));
    if (textFreeAdTicketAmount) textFreeAdTicketAmount->setText(CommonUtils::FormatString(format, kBonusFreeAdTicket));
    if (buttonPurchase) {
        buttonPurchase->setInteractable(!IapHelper::isPurchasedNoAds());
        buttonPurchase->setText(IapHelper::getFormattedLocalizedPrice(PackageType::AdFree));
    }
}

void PanelRemoveAd::onEnable() { EventRegister::StartEventListener<PurchaseSuccessEvent>(this); }
void PanelRemoveAd::onDisable() { EventRegister::StopEventListener<PurchaseSuccessEvent>(this); }

void PanelRemoveAd::OnEvent(PurchaseSuccessEvent event) {
    // The ad-free bundle is a different package type and does not pay this bonus.
    if (event.packageType != PackageType::AdFree) return;
    ProductPackageHelper::inOneCommit([] {
        DiamondResource::update(kBonusDiamond, true, false);
        FreeAdTicketResource::update(kBonusFreeAdTicket, true, false);
    });
    // Captures nothing from the panel, so it can run after the panel is gone. If the diamond
    // window cannot be shown, it is called directly and the ticket window still appears.
    const auto showTickets = [] { PopupClaimReward::show(ClaimRewardType::FreeAdTicket, kBonusFreeAdTicket); };
    if (PopupClaimReward* diamonds = PopupClaimReward::show(ClaimRewardType::Diamond, kBonusDiamond))
        diamonds->setOnClosedListener(showTickets);
    else
        showTickets();
    if (buttonPurchase) buttonPurchase->setInteractable(false);
}

void PanelRemoveAd::onClickButtonPurchase() {
    if (IapHelper::isPurchasedNoAds()) return;
    IapHelper::buyProduct(PackageType::AdFree);
}

}  // namespace game
