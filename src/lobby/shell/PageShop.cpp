/*
 * Both panels are set up during the init() call itself, before the base routine's one-frame wait.
 */
#include "src/lobby/shell/PageShop.h"

namespace game {

engine::Routine PageShop::init(int pageIndex, UnlockChecker stageToUnlockGetter) {
    if (panelShop) panelShop->init();
    if (panelSummon) panelSummon->init();
    return LobbyPageView::init(pageIndex, std::move(stageToUnlockGetter));
}

}  // namespace game
