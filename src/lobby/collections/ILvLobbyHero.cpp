/*
 * Adds name, lock, price and card progress to the base entry. The base's setData calls the virtual
 * updateUi, so the whole entry is drawn before the name is set. Ownership decides which parts
 * show, and a click opens the hero's info popup.
 */
#include "src/lobby/collections/ILvLobbyHero.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/lobby/progression/PopupHeroInfo.h"

namespace game {

void ILvLobbyHero::setData(const HeroAsset& hero) {
    ILvLobbyHeroBase::setData(hero);
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
}

void ILvLobbyHero::updateUi() {
    // The base must run first: it refreshes isOwned, which all the choices below depend on.
    ILvLobbyHeroBase::updateUi();
    const HeroAsset* hero = heroAsset();
    if (!hero) return;
    if (markerLocked) markerLocked->setActive(!isOwned);
    for (engine::Image* image : listTintLockingGraphic)
        if (image) image->setGrey(!isOwned);
    if (sliderLevel) sliderLevel->gameObject()->setActive(isOwned);
    if (buttonPrice) buttonPrice->setActive(!isOwned);
    // Card progress has a meaning only for an owned hero, so the others stop here.
    if (!isOwned || !sliderLevel) return;
    const int cost = HeroHelper::getUpgradeCardCost(*hero);
    const int spare = HeroHelper::heroReservedCards().getReservedCards(hero->id);
    // The bar is the share of the next upgrade's cost: 7 spare cards of 10 give 0.7, and 15 of 10
    // give 1.5.
    sliderLevel->setValue(static_cast<float>(spare) / static_cast<float>(cost));
    sliderLevel->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.cards.progress"), spare, cost));
}

void ILvLobbyHero::onClick() {
    const HeroAsset* hero = heroAsset();
    if (!hero) return;
    // Whatever an earlier opening left to run on close is dropped.
    if (PopupHeroInfo* info = PopupHeroInfo::show(*hero)) info->setOnClosedListener([] {});
}

}  // namespace game
