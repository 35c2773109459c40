/*
 * Shows the amount and icon of one reward, with the amount text formatted from the text table. The
 * canvas supplies the window and may have none to give, in which case the result is null and no
 * data is set.
 */
#include "src/shop/rewards/PopupClaimReward.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupClaimReward* PopupClaimReward::show(ClaimRewardType claimReward, int amount) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupClaimReward* popup = global ? global->showPopup<PopupClaimReward>() : nullptr;
    if (popup) popup->setData(claimReward, amount);
    return popup;
}

void PopupClaimReward::setData(ClaimRewardType claimReward, int amount) {
    reward = claimReward;
    value = amount;
    if (textAmount) textAmount->setText(CommonUtils::FormatString(engine::Texts::get("reward.amountFormat"), amount));
    if (reward == ClaimRewardType::IngameGold) return;
    const auto show = [](const engine::Ref<engine::GameObject>& icon, bool on) {
        if (icon) icon->setActive(on);
    };
    // Setting all three leaves one icon on and switches the others off, so an icon from an earlier
    // reward does not stay visible. An icon that the layout lacks is skipped.
    show(iconEnergy, reward == ClaimRewardType::Energy);
    show(iconDiamond, reward == ClaimRewardType::Diamond);
    show(iconFreeAdTicket, reward == ClaimRewardType::FreeAdTicket);
}

PopupClaimReward* CanvasGlobal::showPopupClaimReward(ClaimRewardType reward, int amount) {
    return PopupClaimReward::show(reward, amount);
}

}  // namespace game
