#pragma once
// The lobby's shop page: the daily offers and the summon panel, both set up before the page hides itself.
#include "src/lobby/shell/LobbyPageView.h"
#include "src/lobby/shop/UiLobbyListItemShop.h"
#include "src/lobby/summoning/PanelSummonHero.h"

namespace game {

class PageShop : public LobbyPageView {
public:
    UiLobbyListItemShop* panelShop = nullptr;
    PanelSummonHero* panelSummon = nullptr;

    engine::Routine init(int pageIndex, UnlockChecker stageToUnlockGetter) override;
};

}  // namespace game
