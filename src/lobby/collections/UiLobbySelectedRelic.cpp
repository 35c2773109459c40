/*
 * Keeps one chosen relic in relicAsset_ and redraws the panel around it. A choice comes in through
 * setData, or from start when none was made; refreshSelected then reads ownership, level, cards
 * and formation from RelicHelper and ends up in every button and bar. The simulate buttons change
 * just the previewed level held by uiStat, while relicLevel stays the saved one. Equip and unequip
 * change the formation first, then the matching cell, then send OnRelicDataChanged, which comes
 * back through OnEvent while this panel is enabled.
 */
#include "src/lobby/collections/UiLobbySelectedRelic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/data/relics/RelicHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/ui/toast/Toast.h"

namespace game {

void UiLobbySelectedRelic::setData(const RelicAsset& relic) {
    // Keeps the address, not a copy, so the relic must outlive its selection here; start passes
    // elements of the design list itself.
    relicAsset_ = &relic;
    if (textName) textName->setText(engine::Texts::get(relic.displayName));
    if (iconRelic) iconRelic->setSprite(LobbySprites::load(relic.icon));
    refreshSelected();
    // Sent last, so a listener that asks relicAsset() gets the new choice.
    EventManager::TriggerEvent(OnSelectingItemChanged{});
}

void UiLobbySelectedRelic::start() {
    // A relic chosen before start ran is kept.
    if (relicAsset_) return;
    const std::vector<RelicAsset>& relics = PersistenceAsset::instance().listRelic;
    if (relics.empty()) return;
    const auto owned = std::find_if(relics.begin(), relics.end(),
                                    [](const RelicAsset& relic) { return RelicHelper::relicLevels().isOwned(relic.id); });
    setData(owned != relics.end() ? *owned : relics.front());
}

void UiLobbySelectedRelic::onEnable() {
    // Changes made while disabled were not heard, so the shown state is read afresh.
    if (relicAsset_) refreshSelected();
    EventManager::AddListener<OnRelicDataChanged>(this);
}

void UiLobbySelectedRelic::onDisable() { EventManager::RemoveListener<OnRelicDataChanged>(this); }

void UiLobbySelectedRelic::refreshSelected() {
    if (!relicAsset_) return;
    const RelicAsset& relic = *relicAsset_;
    const bool owned = RelicHelper::relicLevels().isOwned(relic.id);
    relicLevel = RelicHelper::relicLevels().getLevel(relic.id, 0);
    // Also drops a running preview: after each refresh the stat shows the saved level again.
    showSimulateButtons(relicLevel);
    if (nodeUnlocked) nodeUnlocked->setPositive(owned);
    if (nodeButtonEquip) nodeButtonEquip->setPositive(owned && !RelicHelper::relicFormation().isPickedUp(&relic));
    if (buttonUnlock) buttonUnlock->setInteractable(!owned);
    const int cost = RelicHelper::getUpgradeCardCost(relic);
    const int spare = RelicHelper::relicReservedCards().getReservedCards(relic.id);
    if (sliderReservedCard) sliderReservedCard->setData(cost, spare);
    // The level test is needed besides the cards: a cost below 1 stands for no next level, and
    // spare >= cost would then hold even with 0 cards.
    if (buttonUpgrade) buttonUpgrade->setInteractable(owned && spare >= cost && relicLevel < RelicHelper::kMaxLevel);
}

void UiLobbySelectedRelic::showSimulateButtons(int level) {
    if (!relicAsset_) return;
    // Clamped to 1..kMaxLevel, so a relic at level 0 previews level 1.
    const int shown = std::max(std::min(level, RelicHelper::kMaxLevel), 1);
    if (uiStat) uiStat->simulate(*relicAsset_, shown);
    if (buttonSimulateNext) buttonSimulateNext->setActive(shown < RelicHelper::kMaxLevel);
}

int UiLobbySelectedRelic::onClickButtonEquip() {
    if (!relicAsset_) return -1;
    const int slot = RelicHelper::relicFormation().addToEmptySlot(relicAsset_);
    if (slot < 0) {
        Toast::raise(engine::Texts::get("lobbyHeroes.toast.noFreeRelicSlot"), kToastSeconds);
        return -1;
    }
    // The formation may have more slots than there are cells; the relic then stays equipped
    // without a cell being drawn.
    if (uiEquippedRelic && slot < static_cast<int>(uiEquippedRelic->listItemEquipped.size()))
        uiEquippedRelic->listItemEquipped[static_cast<std::size_t>(slot)]->setData(relicAsset_);
    if (nodeButtonEquip) nodeButtonEquip->setPositive(false);
    EventManager::TriggerEvent(OnRelicDataChanged{relicAsset_});
    return slot;
}

void UiLobbySelectedRelic::onClickButtonUnequip() {
    if (!relicAsset_) return;
    RelicHelper::relicFormation().remove(relicAsset_);
    if (uiEquippedRelic)
        for (ILvLobbyEquippedRelic* cell : uiEquippedRelic->listItemEquipped)
            if (cell->relicAsset() && cell->relicAsset()->id == relicAsset_->id) {
                cell->setData(nullptr);
                break;
            }
    if (nodeButtonEquip) nodeButtonEquip->setPositive(true);
    EventManager::TriggerEvent(OnRelicDataChanged{relicAsset_});
}

void UiLobbySelectedRelic::onClickButtonUpgrade() {
    if (relicLevel > RelicHelper::kMaxLevel - 1) Toast::raise(engine::Texts::get("lobbyHeroes.toast.maxLevel"), kToastSeconds);
}

void UiLobbySelectedRelic::onClickButtonUnlock() { Toast::raise(engine::Texts::get("lobbyHeroes.toast.relicLocked"), kToastSeconds); }

void UiLobbySelectedRelic::onClickButtonSimulateNextLevel() {
    if (uiStat) showSimulateButtons(std::min(uiStat->level() + 1, RelicHelper::kMaxLevel));
}

void UiLobbySelectedRelic::onClickButtonSimulatePrevLevel() {
    // The saved level is the floor: with relicLevel 3 and a preview of 5, clicks give 4, 3 and
    // then 3 again.
    if (uiStat) showSimulateButtons(std::max(relicLevel, uiStat->level() - 1));
}

void UiLobbySelectedRelic::onClickButtonResetLevel() { showSimulateButtons(relicLevel); }

}  // namespace game
