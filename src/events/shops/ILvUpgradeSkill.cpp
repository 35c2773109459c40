/*
 * Runs a talent offer from reset to claim: setTalent makes the item fresh and touchable, and the
 * first onClick charges for it and reports to the owning popup.
 */
#include "src/events/shops/ILvUpgradeSkill.h"

#include "engine/tween/Tweens.h"
#include "src/board/player/PlayerMain.h"
#include "src/events/shops/PopupUpgradeSkill.h"

namespace game {

void ILvUpgradeSkill::setTalent(const HeroTalentAsset* asset) {
    heroTalentAsset_ = asset;
    isClaimed_ = false;
    transform()->setLocalScale({1, 1, 1});
    if (canvasGroup) {
        canvasGroup->setAlpha(1);
        canvasGroup->setInteractable(true);
        canvasGroup->setBlocksRaycasts(true);
    }
}

void ILvUpgradeSkill::onClick() {
    if (isClaimed_) return;
    // Set before the charge and the report, so a second tap costs nothing and the owner already
    // sees the item as claimed.
    isClaimed_ = true;
    if (PlayerMain* player = PlayerMain::instance()) player->updateCoin(static_cast<float>(-kPickCoins), true);
    if (canvasGroup) {
        canvasGroup->setInteractable(false);
        canvasGroup->setBlocksRaycasts(false);
    }
    if (PopupUpgradeSkill* owner = popup.get()) owner->onItemClaimed(*this);
}

void ILvUpgradeSkill::stopTweens() {
    engine::Tweens::kill(transform());
    if (canvasGroup) engine::Tweens::kill(canvasGroup.get());
}

}  // namespace game
