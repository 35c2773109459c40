/*
 * Shows a stored card entry as icon, frame and stars, and passes that entry to an information
 * popup on a tap. setData stores the entry and the fade flag before updateUi, which reads both.
 */
#include "src/events/claims/ILvMagicCardInventory.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/CardLook.h"
#include "src/data/design/CardAssets.h"
#include "src/events/claims/PopupMagicCardInfo.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ILvMagicCardInventory::setData(std::optional<MagicCardBuffEntry> cardStarHolder, bool isDoFadeLastStar) {
    cardStarHolder_ = cardStarHolder;
    isDoFadeLastStar_ = isDoFadeLastStar;
    const bool filled = cardStarHolder_ && cardStarHolder_->magicCardAsset;
    if (icon) icon->gameObject()->setActive(filled);
    // An unfilled slot hides its icon and stops here, leaving the frame and stars untouched.
    if (!filled) return;
    CardLook::setPicture(icon, cardStarHolder_->magicCardAsset->cardIcon);
    CardLook::setPicture(frameBg, CardLook::framePath(cardStarHolder_->magicCardAsset->grade));
    updateUi();
}

void ILvMagicCardInventory::updateUi() {
    if (isEmpty()) return;
    const int level = cardStarHolder_->starCount;
    for (int i = 0; i < static_cast<int>(listStar.size()); ++i) {
        engine::Image* star = listStar[static_cast<std::size_t>(i)];
        // Undoes the transparency an earlier fade may have left on this star.
        star->setAlpha(1);
        star->gameObject()->setActive(i < level);
        // At level 3 the stars with i = 0 to 2 show and only i = 2 fades. A level above the number
        // of stars lights them all without a fade.
        if (i + 1 == level && isDoFadeLastStar_) {
            // Cleared at once, so the star stays invisible during the delay too.
            star->setAlpha(0);
            engine::Tweens::doFade(star, 1, kStarFadeSeconds)
                .setEase(engine::Ease::OutQuad)
                .setDelay(kStarFadeDelay)
                .setLink(star->gameObject());
        }
    }
}

// Returns the slot itself so that calls can be chained.
ILvMagicCardInventory* ILvMagicCardInventory::setActiveContainer(bool active) {
    if (container) container->setActive(active);
    return this;
}

void ILvMagicCardInventory::onClick() {
    if (!showMagicCardInfo || isEmpty()) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupMagicCardInfo(*cardStarHolder_);
}

void ILvMagicCardInventory::onClickInDungeon() {
    if (!showMagicCardInfo || isEmpty()) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (PopupMagicCardInfoDungeon* info = canvas ? canvas->showPopup<PopupMagicCardInfoDungeon>() : nullptr)
        info->setData(*cardStarHolder_);
}

}  // namespace game
