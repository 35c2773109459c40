#pragma once
// The shop page's list of daily offers. The page's set-up calls init; a list placed where no page sets it
// up initialises itself when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/lobby/shop/PanelDailyShop.h"

namespace game {

class UiLobbyListItemShop : public engine::Behaviour {
public:
    engine::Ref<PanelDailyShop> panelDailyShop;

    void init() {
        if (PanelDailyShop* panel = panelDailyShop.get()) panel->init();
    }
    void start() override {
        if (PanelDailyShop* panel = panelDailyShop.get(); panel && !panel->isInitialized) panel->init();
    }
};

}  // namespace game
