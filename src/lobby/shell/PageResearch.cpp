/*
 * Shows one of two sets of objects according to the tab bar, which calls back into onTabChanged().
 */
#include "src/lobby/shell/PageResearch.h"

namespace game {

void PageResearch::start() {
    if (uiTab) uiTab->setData(0, [this] { onTabChanged(); });
}

void PageResearch::onTabChanged() {
    // Without a tab bar tab 0 counts, and a group already destroyed is skipped.
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    for (const engine::Ref<engine::GameObject>& group : listGroupAbility)
        if (engine::GameObject* go = group.get()) go->setActive(tab == 0);
    for (const engine::Ref<engine::GameObject>& group : listGroupPandora)
        if (engine::GameObject* go = group.get()) go->setActive(tab == 1);
}

}  // namespace game
