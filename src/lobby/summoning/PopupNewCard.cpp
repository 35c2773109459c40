/*
 * Reveals one hero in two steps. show binds the hero and resets the card to closed; a click on
 * open starts the effect, and a delayed call then brings in the picture, the name and the OK
 * state. nodeButtonOpen_Ok carries the step: positive for open, inactive during the wait, not
 * positive for OK.
 */
#include "src/lobby/summoning/PopupNewCard.h"

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupNewCard* PopupNewCard::show(const HeroAsset& hero) {
    CanvasGlobal* global = CanvasGlobal::instance();
    // The canvas hands back a more general type; the cast gives null if the object is not this
    // window.
    auto* popup = global ? dynamic_cast<PopupNewCard*>(global->showPopupNewCard()) : nullptr;
    if (popup) popup->setData(hero);
    return popup;
}

void PopupNewCard::setData(const HeroAsset& hero) {
    heroAsset = &hero;
    if (nodeButtonOpen_Ok) nodeButtonOpen_Ok->setPositive(true);
    if (fxOpen) fxOpen->setActive(false);
    if (textCardName) {
        textCardName->gameObject()->setActive(false);
        textCardName->setText(engine::Texts::get(hero.displayName));
    }
}

void PopupNewCard::onClickButtonOpen() {
    if (!heroAsset || !nodeButtonOpen_Ok || !nodeButtonOpen_Ok->isPositive()) return;
    if (fxOpen) {
        // Off and on again, so that an effect still active from before is activated anew.
        fxOpen->setActive(false);
        fxOpen->setActive(true);
    }
    nodeButtonOpen_Ok->setInactive();
    engine::Ref<PopupNewCard> self(this);
    engine::Tweens::delayedCall(kRevealSeconds, [self] {
        PopupNewCard* popup = self.get();
        if (!popup || !popup->heroAsset) return;
        const HeroAsset& hero = *popup->heroAsset;
        if (popup->imageCard)
            popup->imageCard->setSprite(LobbySprites::load(PopupSelectHeroSkin::skinPicture(hero.id, HeroHelper::getPickedUpSkin(hero.id))));
        if (popup->textCardName) popup->textCardName->gameObject()->setActive(true);
        if (popup->nodeButtonOpen_Ok) popup->nodeButtonOpen_Ok->setPositive(false);
    }, true);
}

}  // namespace game
