/*
 * Fills a hero row from either a design or a live hero; the live form reuses the design form for
 * the pictures, then adds health.
 */
#include "src/events/claims/ILvHealthHero.h"

#include "engine/core/GameObject.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/RHero.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/UnitAssets.h"

namespace game {

void ILvHealthHero::setData(const HeroAsset& heroAsset) {
    CardLook::setPicture(heroPreview, heroAsset.preview);
    CardLook::setPicture(elemental, std::string(kElementIcons) + "/" + std::string(enumName(heroAsset.elemental)));
    CardLook::setPicture(profession, std::string(kProfessionIcons) + "/" + std::string(enumName(heroAsset.profession)));
    CardLook::setPicture(frame, CardLook::framePath(heroAsset.grade));
    activateHpBar(false);
}

void ILvHealthHero::setData(const RHero& hero) {
    // Without a design the pictures keep their earlier look, while the bar and marker are still
    // updated.
    if (hero.heroAsset) setData(*hero.heroAsset);
    // Has to follow the design overload, which hides the bar; in the reverse order no health would
    // show.
    activateHpBar(true);
    if (hpBar) hpBar->setValue(hero.hpPercent());
    activateMarkerNotAffected(false);
}

void ILvHealthHero::activateHpBar(bool isActive) {
    if (hpBar) hpBar->gameObject()->setActive(isActive);
}

void ILvHealthHero::activateMarkerNotAffected(bool isActive) {
    if (markerNotAffected) markerNotAffected->setActive(isActive);
}

}  // namespace game
