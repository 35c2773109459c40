/*
 * Shows a hero as a greyed card and opens its info popup on a click. Only a pointer to the asset
 * is kept, so the asset must outlive this entry.
 */
#include "src/lobby/collections/ILvLobbyAcquirableHero.h"

#include "engine/resources/TextTable.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupHeroInfo.h"

namespace game {

void ILvLobbyAcquirableHero::setData(const HeroAsset& hero) {
    heroAsset_ = &hero;
    if (imageCard) {
        imageCard->setSprite(LobbySprites::load(hero.preview));
        imageCard->setGrey(true);
    }
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
}

void ILvLobbyAcquirableHero::onClick() {
    if (heroAsset_) PopupHeroInfo::show(*heroAsset_);
}

}  // namespace game
