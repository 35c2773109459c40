/*
 * Shows a node's state in its cell and keeps a single cell selected through the list's
 * selectedCell, which all cells share.
 */
#include "src/lobby/talents/ILvResearchAbility.h"

#include "src/board/player/BuffHelper.h"
#include "src/lobby/talents/AbilityHolder.h"
#include "src/lobby/talents/UiListItemAbility.h"

namespace game {

void ILvResearchAbility::setData(AbilityHolder* node) {
    holder = node;
    // A null node clears the holder, so later taps only move the selection; the markers and text
    // keep their last state.
    if (!node) return;
    if (engine::GameObject* locked = markerLocked.get()) locked->setActive(!node->isUnlocked);
    if (engine::GameObject* upgradable = markerUpgradable.get()) upgradable->setActive(node->isUpgradable);
    if (engine::Text* effect = textEffect.get()) effect->setText(BuffHelper::getStringBuffEffect(node->buffFormation, ""));
}

void ILvResearchAbility::onClick() {
    if (UiListItemAbility* list = UiListItemAbility::instance()) {
        // Tapping the selected cell again skips this, so its marker isn't switched off first.
        if (ILvResearchAbility* previous = list->selectedCell.get(); previous && previous != this) previous->setSelected(false);
        list->selectedCell = this;
    }
    setSelected(true);
    if (AbilityHolder* node = holder.get()) node->onClick();
}

}  // namespace game
