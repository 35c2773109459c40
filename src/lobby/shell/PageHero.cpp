/*
 * Registers the newest hero page as the instance and switches its hero list by the tab tapped.
 */
#include "src/lobby/shell/PageHero.h"

#include "engine/core/GameObject.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/lobby/shell/ButtonHeroTab.h"

namespace game {

PageHero* PageHero::instance() { return SingletonSlot<PageHero>::instance(); }

void PageHero::awake() { SingletonSlot<PageHero>::claim(this, SingletonRule::LastWins); }

void PageHero::onClickTab(ButtonHeroTab* buttonTab) {
    if (!subPageHero || !buttonTab) return;
    // Only the hero list is switched here; a tab with another subLayout just turns it off.
    subPageHero->gameObject()->setActive(buttonTab->subLayout == subPageHero);
}

}  // namespace game
