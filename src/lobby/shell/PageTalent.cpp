/*
 * Sets up both lists, then the tab bar that switches between them, and leaves the rest to the base
 * routine.
 */
#include "src/lobby/shell/PageTalent.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Routine PageTalent::init(int pageIndex, UnlockChecker stageToUnlockGetter) {
    if (panelListRelic) panelListRelic->init();
    if (panelListTalent) panelListTalent->init();
    if (uiTab) uiTab->setData(0, [this] { onTabChanged(); });
    return LobbyPageView::init(pageIndex, std::move(stageToUnlockGetter));
}

// A tab other than 0 or 1 hides both lists; without a tab bar the relic list shows.
void PageTalent::onTabChanged() {
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    if (panelListRelic) panelListRelic->gameObject()->setActive(tab == 0);
    if (panelListTalent) panelListTalent->gameObject()->setActive(tab == 1);
}

}  // namespace game
