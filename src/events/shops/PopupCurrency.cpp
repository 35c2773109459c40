#include "src/events/shops/PopupCurrency.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

void PopupCurrency::actionReward() {
    if (!layoutText) return;
    engine::Tweens::doLocalMoveY(layoutText.get(), kRiseY, kRiseSeconds).setEase(engine::Ease::OutQuart).setLink(gameObject());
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
