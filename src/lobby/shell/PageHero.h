#pragma once
// The lobby's hero page: the hero list and the selected hero, with tabs for its sub pages.
#include "src/lobby/shell/LobbyPageView.h"
#include "src/lobby/shell/PageHeroSubHero.h"

namespace game {

class ButtonHeroTab;

class PageHero : public LobbyPageView {
public:
    PageHeroSubHero* subPageHero = nullptr;

    static PageHero* instance();

    // The hero list shows only under its own tab.
    void onClickTab(ButtonHeroTab* buttonTab);
    void awake() override;
};

}  // namespace game
