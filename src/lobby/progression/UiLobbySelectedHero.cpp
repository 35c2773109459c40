/*
 * Shows the selected hero and lets the player preview higher levels without changing the hero.
 * heroLevel is the hero's stored level, while the previewed level lives in uiStat; the simulate
 * buttons step the latter and pass through showSimulateButtons(), which clamps it and updates the
 * arrows. refreshSelected() rereads ownership, level and cards and puts the preview back to the
 * stored level.
 */
#include "src/lobby/progression/UiLobbySelectedHero.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/toast/Toast.h"

namespace game {

void UiLobbySelectedHero::setData(const HeroAsset& hero) {
    heroAsset_ = &hero;
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
    if (previewFigure) {
        engine::Object::destroy(previewFigure);
        // Cleared so that the next setData() doesn't destroy the same figure twice.
        previewFigure = nullptr;
    }
    refreshSelected();
    // Raised last, when the new hero and its level are already in place for listeners.
    EventManager::TriggerEvent(OnSelectingItemChanged{});
}

void UiLobbySelectedHero::onEnable() {
    // Level or cards may have changed while this was disabled, so they are read again.
    if (heroAsset_) refreshSelected();
}

void UiLobbySelectedHero::refreshSelected() {
    if (!heroAsset_) return;
    const HeroAsset& hero = *heroAsset_;
    const bool owned = HeroHelper::heroLevels().isOwned(hero.id);
    heroLevel = HeroHelper::heroLevels().getLevel(hero.id, 0);
    showSimulateButtons(heroLevel);
    if (nodeUnlocked) nodeUnlocked->setPositive(owned);
    if (buttonUnlock) buttonUnlock->setInteractable(!owned);
    const int cost = HeroHelper::getUpgradeCardCost(hero);
    const int spare = HeroHelper::heroReservedCards().getReservedCards(hero.id);
    if (sliderReservedCard) sliderReservedCard->setData(cost, spare);
    if (buttonUpgrade) buttonUpgrade->setInteractable(owned && spare >= cost && heroLevel < HeroHelper::kMaxLevel);
}

void UiLobbySelectedHero::showSimulateButtons(int level) {
    if (!heroAsset_) return;
    const int capped = std::min(level, HeroHelper::kMaxLevel);
    // Level 0 is shown as 1, but capped keeps the 0 for the check on the previous button.
    const int shown = std::max(capped, 1);
    if (uiStat) uiStat->simulate(heroAsset_->grade, shown);
    if (buttonSimulateNext) buttonSimulateNext->setActive(shown < HeroHelper::kMaxLevel);
    // With a stored level of 3, the button is on at preview 5 and off at 3. With a stored level of
    // 0, preview 1 is above it, so capped > 1 is what turns the button off there.
    if (buttonSimulatePrev) buttonSimulatePrev->setActive(capped > 1 && shown > heroLevel);
}

void UiLobbySelectedHero::onClickButtonUpgrade() {
    if (heroLevel > HeroHelper::kMaxLevel - 1) Toast::raise(engine::Texts::get("lobbyHeroes.toast.maxLevel"), kToastSeconds);
}

void UiLobbySelectedHero::onClickButtonUnlock() { Toast::raise(engine::Texts::get("lobbyHeroes.toast.heroNotOwned"), kToastSeconds); }

void UiLobbySelectedHero::onClickButtonSelect() {
    if (buttonSelect) buttonSelect->setInteractable(false);
    if (heroAsset_) OnHeroDataChanged::trigger(heroAsset_);
}

void UiLobbySelectedHero::onClickButtonSimulateNextLevel() {
    if (uiStat) showSimulateButtons(std::min(uiStat->level() + 1, HeroHelper::kMaxLevel));
}

void UiLobbySelectedHero::onClickButtonSimulatePrevLevel() {
    // The stored level is the floor: from 5 with a stored level of 4 this gives 4, and another
    // click stays at 4.
    if (uiStat) showSimulateButtons(std::max(heroLevel, uiStat->level() - 1));
}

void UiLobbySelectedHero::onClickButtonResetLevel() { showSimulateButtons(heroLevel); }

}  // namespace game
