/*
 * Shows one skin cell and wears the skin on a tap. What it draws comes from HeroHelper on each
 * updateUi, so the cell stores nothing but the two ids.
 */
#include "src/lobby/progression/ILvHeroSkin.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/ui/toast/Toast.h"

namespace game {

bool ILvHeroSkin::isUnlocked(int heroId, int skinId) { return skinId == kDefaultSkin || HeroHelper::isSkinUnlocked(heroId, skinId); }

void ILvHeroSkin::setData(int heroId, int skinId) {
    heroId_ = heroId;
    skinId_ = skinId;
    if (icon) icon->setSprite(LobbySprites::load(PopupSelectHeroSkin::skinPicture(heroId, skinId)));
    updateUi();
}

void ILvHeroSkin::updateUi() {
    const bool unlocked = isUnlocked(heroId_, skinId_);
    if (markerPickedUp) markerPickedUp->setActive(HeroHelper::isSkinPickedUp(heroId_, skinId_));
    if (groupPrice) groupPrice->setActive(!unlocked);
    // The default skin counts as unlocked, so it shows no lock even when the hero is not owned.
    if (markerLocked) markerLocked->setActive(!unlocked && !HeroHelper::heroLevels().isOwned(heroId_));
}

void ILvHeroSkin::onClick() {
    // Ownership is tested first, since isUnlocked alone would let the default skin of a hero not
    // owned be worn.
    if (!HeroHelper::heroLevels().isOwned(heroId_)) {
        Toast::raise(engine::Texts::get("lobbyHeroes.toast.heroNotOwned"), kToastSeconds);
        return;
    }
    if (!isUnlocked(heroId_, skinId_)) return;
    // Stored before the popup is told, so a redraw from there finds the new choice.
    HeroHelper::setPickedUpSkin(heroId_, skinId_);
    if (PopupSelectHeroSkin* popup = PopupSelectHeroSkin::instance()) popup->onSkinChanged(this);
}

}  // namespace game
