/*
 * Keeps one hero page tab marked as selected. The current tab sits in a SelectedTab record from
 * GameServices that all tabs share, and a click updates it before PageHero is told.
 */
#include "src/lobby/shell/ButtonHeroTab.h"

#include "engine/core/Ref.h"
#include "src/core/services/GameServices.h"
#include "src/lobby/shell/PageHero.h"
#include "src/lobby/shell/PageHeroSubHero.h"

namespace game {
namespace {

struct SelectedTab {
    engine::Ref<ButtonHeroTab> tab;
};
SelectedTab& selected() { return GameServices::current().get<SelectedTab>(); }

}  // namespace

ButtonHeroTab* ButtonHeroTab::selectedTab() { return selected().tab.get(); }

void ButtonHeroTab::start() { setSelected(dynamic_cast<PageHeroSubHero*>(subLayout) != nullptr); }

void ButtonHeroTab::setSelected(bool on) {
    if (nodeTab) nodeTab->setPositive(on);
    if (on) selected().tab = this;
}

void ButtonHeroTab::onClick() {
    // The old tab goes off first: pressing the tab already selected turns it off and on again,
    // while the reverse order would leave it off.
    if (ButtonHeroTab* previous = selectedTab()) previous->setSelected(false);
    setSelected(true);
    if (PageHero* page = PageHero::instance()) page->onClickTab(this);
}

}  // namespace game
