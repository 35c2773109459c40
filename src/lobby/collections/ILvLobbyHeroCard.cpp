/*
 * Draws one hero card in two passes: updateStatic sets what comes from the design entry,
 * updateState what changes with play. setData runs both, while enabling, hero events and the
 * balance watch repeat only the second, which asks HeroHelper for everything anew. The static
 * checks nest, affordability inside level-up inside badge, and need no card to be called.
 */
#include "src/lobby/collections/ILvLobbyHeroCard.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupHeroInfo.h"

namespace game {

// Both limits are inclusive: with a cost of 10, 10 spare cards pass and 9 fail, whatever the gold.
bool ILvLobbyHeroCard::isLevelUpAffordable(const HeroAsset& hero) {
    return HeroHelper::heroReservedCards().getReservedCards(hero.id) >= HeroHelper::getUpgradeCardCost(hero) &&
           GoldResource::value() >= HeroHelper::getLevelUpgradeGoldPrice(hero);
}

bool ILvLobbyHeroCard::canLevelUpNow(const HeroAsset& hero) {
    // Ownership and the cap come first, so no price is asked for a hero already at the top level.
    return HeroHelper::heroLevels().isOwned(hero.id) && !HeroHelper::heroLevels().isReachedMaxLevel(hero.id) &&
           isLevelUpAffordable(hero);
}

bool ILvLobbyHeroCard::hasBadge(const HeroAsset& hero) {
    // Needed ahead of the equipment check, which would otherwise light the badge for a hero the
    // player lacks.
    if (!HeroHelper::heroLevels().isOwned(hero.id)) return false;
    return canLevelUpNow(hero) || EquipmentHelper::canUpgradeEquipment(hero);
}

void ILvLobbyHeroCard::setData(const HeroAsset* hero) {
    // Only the pointer is kept, so the asset must outlive its use here. With null, both updates
    // return early and the card keeps its last look.
    heroAsset = hero;
    // Named after the hero it shows, so the scripted player and tests find a hero's card.
    if (hero) gameObject()->setName("HeroCard" + std::to_string(hero->id));
    updateStatic();
    updateState();
}

void ILvLobbyHeroCard::updateStatic() {
    if (!heroAsset) return;
    isOwned = HeroHelper::heroLevels().isOwned(heroAsset->id);
    if (textName) textName->setText(engine::Texts::get(heroAsset->displayName));
    if (iconProfession) iconProfession->setSprite(LobbySprites::load(LobbySprites::profession(heroAsset->profession)));
    if (iconElemental) iconElemental->setSprite(LobbySprites::load(LobbySprites::elemental(heroAsset->elemental)));
    if (frame) frame->setSprite(LobbySprites::load(LobbySprites::heroCardGrade(heroAsset->grade)));
    if (ribbon) ribbon->setSprite(LobbySprites::load(LobbySprites::ribbonGrade(heroAsset->grade)));
}

void ILvLobbyHeroCard::updateState() {
    if (!heroAsset) return;
    isOwned = HeroHelper::heroLevels().isOwned(heroAsset->id);
    heroLevel = HeroHelper::heroLevels().getLevel(heroAsset->id, 0);
    if (heroPreview) {
        heroPreview->setSprite(LobbySprites::load(heroAsset->preview));
        heroPreview->setGrey(!isOwned);
    }
    if (textLevel)
        textLevel->setText(isOwned ? CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.level"), heroLevel) : std::string());
    if (nodeOwned) nodeOwned->setPositive(isOwned);
    const int spare = HeroHelper::heroReservedCards().getReservedCards(heroAsset->id);
    if (sliderReservedCard) sliderReservedCard->setData(HeroHelper::getUpgradeCardCost(*heroAsset), spare);
    // The icon follows cards and gold alone, while the badge below also needs ownership.
    if (iconLevelUp) iconLevelUp->gameObject()->setActive(isLevelUpAffordable(*heroAsset));
    if (markerAlarm) markerAlarm->setActive(hasBadge(*heroAsset));
}

void ILvLobbyHeroCard::onClick() {
    if (heroAsset) PopupHeroInfo::show(*heroAsset);
}

void ILvLobbyHeroCard::onEnable() {
    // No events arrive while disabled, so the card catches up here first.
    updateState();
    // Events are not filtered by hero: a change to one redraws each listening card.
    EventManager::AddListener<OnHeroDataChanged>(this);
    balances_.start();
}

void ILvLobbyHeroCard::onDisable() {
    EventManager::RemoveListener<OnHeroDataChanged>(this);
    balances_.stop();
}

}  // namespace game
