/*
 * Pays a fixed number of diamonds for a rewarded ad: the button starts the ad, and the callback
 * handed to it closes the window, updates the balance and then shows the claim window with the
 * same amount.
 */
#include "src/shop/popups/PopupFreeDiamond.h"

#include <string>

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/resources/DiamondResource.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/popups/GetFreeDiamondMeta.h"
#include "src/shop/rewards/PopupClaimReward.h"

namespace game {

void PopupFreeDiamond::start() {
    if (textAmount) textAmount->setText(CommonUtils::FormatString(engine::Texts::get("reward.amountFormat"), kDiamonds));
}

void PopupFreeDiamond::onClickButtonGet() {
    engine::Ref<PopupFreeDiamond> self(this);
    AdHelper::showRewardedVideoValidated(std::string(GetFreeDiamondMeta::kAdPlacement), [self] {
        // The ref reads null once the window has gone; the close is skipped then, but the grant
        // below still runs.
        if (PopupFreeDiamond* popup = self.get()) popup->Close();
        grantDiamonds();
    }, nullptr);
}

void PopupFreeDiamond::grantDiamonds() {
    DiamondResource::update(kDiamonds, true, false);
    PopupClaimReward::show(ClaimRewardType::Diamond, kDiamonds);
}

}  // namespace game
