/*
 * Shows an owned hero's card and keeps its level and card progress current. setData binds the hero
 * and ends in updateUi, which hero-data events for the same id also run. The asset is held by
 * pointer and must outlive the entry.
 */
#include "src/lobby/collections/ILvLobbyAcquiredHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupHeroInfo.h"

namespace game {

void ILvLobbyAcquiredHero::setData(const HeroAsset& hero) {
    heroAsset_ = &hero;
    if (imageCard) imageCard->setSprite(LobbySprites::load(hero.preview));
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
    if (shownFigure) {
        engine::Object::destroy(shownFigure);
        // Cleared so that the next setData does not destroy the same figure twice.
        shownFigure = nullptr;
    }
    updateUi();
}

void ILvLobbyAcquiredHero::updateUi() {
    if (!heroAsset_) return;
    // Level and cards are read afresh on each call; a hero without a stored level counts as 0.
    heroLevel_ = HeroHelper::heroLevels().getLevel(heroAsset_->id, 0);
    if (heroProgression)
        heroProgression->setData(heroLevel_, HeroHelper::heroReservedCards().getReservedCards(heroAsset_->id),
                                 HeroHelper::getUpgradeCardCost(*heroAsset_));
}

void ILvLobbyAcquiredHero::onClick() {
    if (heroAsset_) PopupHeroInfo::show(*heroAsset_);
}

// Registration follows the enabled state, so a disabled entry misses changes until the next
// updateUi.
void ILvLobbyAcquiredHero::onEnable() { EventManager::AddListener<OnHeroDataChanged>(this); }
void ILvLobbyAcquiredHero::onDisable() { EventManager::RemoveListener<OnHeroDataChanged>(this); }

}  // namespace game
