/*
 * Holds what hero entries share: the bound hero, its ownership and level, and the alarm marker.
 * setData binds the hero and draws it through updateUi, which re-reads the stored level and cards
 * each time. Enabling redraws first and then listens for hero changes until the entry is disabled.
 */
#include "src/lobby/collections/ILvLobbyHeroBase.h"

#include "engine/core/GameObject.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/lobby/progression/PopupHeroInfo.h"

namespace game {

bool ILvLobbyHeroBase::hasBadge(const HeroAsset& hero) {
    const LevelHelper& levels = HeroHelper::heroLevels();
    // The badge means an upgrade can be paid for in cards now: the hero is owned, below its top
    // level, and has at least the cost, so 10 cards for a cost of 10 is enough.
    return levels.isOwned(hero.id) && !levels.isReachedMaxLevel(hero.id) &&
           HeroHelper::heroReservedCards().getReservedCards(hero.id) >= HeroHelper::getUpgradeCardCost(hero);
}

void ILvLobbyHeroBase::setData(const HeroAsset& hero) {
    heroAsset_ = &hero;
    // Fetched before updateUi, which sets the level marker through it.
    markerManager = ComponentExtensions::getMarkerManager(gameObject());
    updateUi();
}

void ILvLobbyHeroBase::updateUi() {
    if (!heroAsset_) return;
    isOwned = HeroHelper::heroLevels().isOwned(heroAsset_->id);
    heroLevel = HeroHelper::heroLevels().getLevel(heroAsset_->id, 0);
    if (markerManager) markerManager->setMarkerLevel(heroLevel, MarkerTextType::ShortText);
    if (markerAlarm) markerAlarm->setActive(hasBadge(*heroAsset_));
}

void ILvLobbyHeroBase::onEnable() {
    // An entry can be enabled before it has a hero; one that has a hero catches up on changes
    // missed while disabled.
    if (heroAsset_) updateUi();
    EventManager::AddListener<OnHeroDataChanged>(this);
}

void ILvLobbyHeroBase::onDisable() { EventManager::RemoveListener<OnHeroDataChanged>(this); }

void ILvLobbyHeroBase::onClick() {
    if (heroAsset_) PopupHeroInfo::show(*heroAsset_);
}

}  // namespace game
