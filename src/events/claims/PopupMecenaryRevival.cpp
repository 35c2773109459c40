/*
 * Builds one revival row per fallen hero. GcBattle asks CanvasGlobal for the popup, which passes
 * the list on to setData.
 */
#include "src/events/claims/PopupMecenaryRevival.h"

#include "src/battle/GcBattle.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupMecenaryRevival::setData(std::vector<std::shared_ptr<RHero>> listHero) {
    // rows_ holds plain pointers to children of layoutSpawn, so it is emptied together with them.
    rows_.clear();
    if (layoutSpawn) TransformExtensions::clearAllChildren(layoutSpawn);
    for (auto& hero : listHero)
        if (ILvReviveHero* row = iLvReviveHero.instantiate(layoutSpawn)) {
            row->setData(std::move(hero));
            rows_.push_back(row);
        }
}

PopupMecenaryRevival* CanvasGlobal::showPopupMecenaryRevival(std::vector<std::shared_ptr<RHero>> listHero) {
    PopupMecenaryRevival* popup = showPopup<PopupMecenaryRevival>();
    if (popup) popup->setData(std::move(listHero));
    return popup;
}

Popup* GcBattle::openMecenaryRevival(std::vector<std::shared_ptr<RHero>> fallen) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Without a canvas the caller gets null and the list is dropped.
    return canvas ? canvas->showPopupMecenaryRevival(std::move(fallen)) : nullptr;
}

}  // namespace game
