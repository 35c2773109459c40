/*
 * Brings up the research grid in two passes, so that all nodes have their data before the first
 * one gets its UI, and passes a chosen node to the info panel.
 */
#include "src/lobby/talents/UiListItemAbility.h"


namespace game {

void UiListItemAbility::start() {
    // An empty entry is skipped but still uses up its index.
    for (std::size_t i = 0; i < listHolder.size(); ++i)
        if (AbilityHolder* node = listHolder[i].get()) node->initData(static_cast<int>(i));
    for (const engine::Ref<AbilityHolder>& ref : listHolder)
        if (AbilityHolder* node = ref.get()) node->initUi(itemTemplate.instantiate(node->gameObject()->transform()));
}

void UiListItemAbility::showAbilityInfo(AbilityHolder* abilityHolder) {
    if (PanelAbilityInfo* panel = panelAbilityInfo.get()) panel->show(abilityHolder);
}

}  // namespace game
