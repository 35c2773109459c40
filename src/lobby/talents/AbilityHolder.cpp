/*
 * Works out whether a research node can be learned from its own saved mark and those of its
 * neighbours, and hands the result to its cell.
 */
#include "src/lobby/talents/AbilityHolder.h"

#include "src/board/player/BuffHelper.h"
#include "src/lobby/talents/ResearchHelper.h"
#include "src/lobby/talents/UiListItemAbility.h"

namespace game {

void AbilityHolder::initData(int index) {
    id = index;
    isUnlocked = ResearchHelper::isAbilityUnlocked(index);
}

void AbilityHolder::initUi(ILvResearchAbility* item) {
    abilityItem = item;
    updateUi();
}

void AbilityHolder::updateUi() {
    // Reads the neighbours' isUnlocked fields, not the store, so initData must have run on them
    // first.
    bool besideLearned = id == 0;
    for (const engine::Ref<AbilityHolder>& around : listAroundHolder)
        if (AbilityHolder* node = around.get(); node && node->isUnlocked) besideLearned = true;
    isUpgradable = !isUnlocked && besideLearned;
    if (ILvResearchAbility* item = abilityItem.get()) item->setData(this);
}

void AbilityHolder::learnAbility() {
    ResearchHelper::setAbilityUnlocked(id);
    isUnlocked = true;
    // The mark is set before this refresh, so the node drops its upgradable state and each locked
    // neighbour gains it.
    updateUi();
    for (const engine::Ref<AbilityHolder>& around : listAroundHolder)
        if (AbilityHolder* node = around.get()) node->updateUi();
}

void AbilityHolder::onClick() {
    if (UiListItemAbility* list = UiListItemAbility::instance()) list->showAbilityInfo(this);
}

}  // namespace game
