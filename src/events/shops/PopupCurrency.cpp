/*
 * Times the reward window and pays out its amount. setData arms one credit and lets the base fill
 * the window, which calls actionReward; that starts the rise and a delayed Close, and the Closed
 * action then pays the player.
 */
#include "src/events/shops/PopupCurrency.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/BoardAssets.h"

namespace game {

void PopupCurrency::setData(const RewardInGameAsset* rewardInGame) {
    // Armed before the base call, which already starts the reward's animation.
    credited_ = false;
    PopupClaim::setData(rewardInGame);
}

void PopupCurrency::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || credited_ || !rewardInGame()) return;
    // Marked first, so a repeated Closed action pays nothing.
    credited_ = true;
    Player* player = PlayerMain::instance();
    if (!player)
        if (GcQuorl* run = partner<GcQuorl>("PopupCurrency")) player = run->player();
    if (!player) return;
    const auto shown = static_cast<float>(amount());
    if (rewardInGame()->rewardTypeInGame == RewardTypeInGame::Gold) player->updateCoin(shown, true);
    if (rewardInGame()->rewardTypeInGame == RewardTypeInGame::Diamond) player->updateGem(shown, true);
}

void PopupCurrency::actionReward() {
    if (!layoutText) return;
    engine::Tweens::doLocalMoveY(layoutText.get(), kRiseY, kRiseSeconds).setEase(engine::Ease::OutQuart).setLink(gameObject());
    // The callbacks hold a Ref and test it, since the window may be gone when they run.
    engine::Ref<PopupCurrency> self(this);
    engine::Tweens::delayedCall(kGiveDelaySeconds, [self] {
        PopupCurrency* popup = self.get();
        if (!popup) return;
        if (popup->effect) popup->effect->setActive(false);
        popup->giveReward([self] {
            if (PopupCurrency* p = self.get()) p->Close();
        });
    }, false).setLink(gameObject());
}

}  // namespace game
