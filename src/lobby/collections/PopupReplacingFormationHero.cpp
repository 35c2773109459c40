/*
 * Opens the replacement window through the global canvas, then gives it the hero. The result is
 * null when there is no canvas or it yields no popup.
 */
#include "src/lobby/collections/PopupReplacingFormationHero.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupReplacingFormationHero* PopupReplacingFormationHero::show(const HeroAsset& hero) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupReplacingFormationHero* popup = canvas ? canvas->showPopup<PopupReplacingFormationHero>() : nullptr;
    if (popup) popup->setData(hero);
    return popup;
}

void CanvasGlobal::showPopupReplacingFormationHero(const HeroAsset& heroAsset) {
    PopupReplacingFormationHero::show(heroAsset);
}

}  // namespace game
