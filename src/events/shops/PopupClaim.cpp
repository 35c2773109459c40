/*
 * Fixes and shows the amount of one reward, then hands over to actionReward, which a derived
 * window fills in.
 */
#include "src/events/shops/PopupClaim.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/BoardAssets.h"

namespace game {

void PopupClaim::setData(const RewardInGameAsset* rewardInGame) {
    rewardInGame_ = rewardInGame;
    if (!rewardInGame_) return;
    // A ranged amount is rolled once and kept, so whatever reads amount() later gets the number on
    // show.
    amount_ = rewardInGame_->randomAmount ? rewardInGame_->rangedAmount.random() : rewardInGame_->amount;
    if (textAmount) textAmount->setText(CommonUtils::FormatString(engine::Texts::get("offers.claim.amount"), amount_));
    if (imageReward) imageReward->setSprite(engine::Resources::load<engine::Sprite>(rewardInGame_->imageReward));
    if (effect) effect->setActive(true);
    actionReward();
}

void PopupClaim::giveReward(std::function<void()> action) {
    if (action) action();
}

}  // namespace game
