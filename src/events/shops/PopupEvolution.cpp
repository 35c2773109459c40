/*
 * Opens the evolution window and wires its parts to one hero. show gets the window from the canvas
 * and passes the hero to setData, which shares the candidate panel with each option cell and has
 * the cells close the window when their evolution event fires.
 */
#include "src/events/shops/PopupEvolution.h"

#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/shops/ILvEvolution.h"
#include "src/events/shops/PanelShowHeroesEvoluable.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupEvolution* PopupEvolution::show(std::shared_ptr<RHero> hero) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupEvolution* popup = canvas ? canvas->showPopup<PopupEvolution>() : nullptr;
    if (popup) popup->setData(std::move(hero));
    return popup;
}

// A hero without an asset can't evolve, and the grade test relies on the grades being declared in
// ascending order. Neither show nor setData asks this, so the caller must.
bool PopupEvolution::canEvolve(const RHero& hero) {
    return hero.heroAsset && hero.star >= Player::kHeroStarNoOffer && hero.heroAsset->grade < Grade::Legendary;
}

void PopupEvolution::setData(std::shared_ptr<RHero> hero) {
    evolvingHero = std::move(hero);
    if (!evolvingHero || !evolvingHero->heroAsset) return;
    engine::Ref<PopupEvolution> self(this);
    for (const auto& cell : listILvEvolution) {
        if (!cell) continue;
        cell->setData(panelShowHeroesEvoluable.get(), evolvingHero).setListenerOnClickEvolutionEvent([self] {
            if (PopupEvolution* popup = self.get()) popup->Close();
        });
    }
    // The scene puts the exclusive option first: it is offered to Epic heroes only.
    if (!listILvEvolution.empty() && listILvEvolution.front())
        listILvEvolution.front()->gameObject()->setActive(evolvingHero->heroAsset->grade == Grade::Epic);
    if (heroPreview) heroPreview->setData(evolvingHero.get()).fadeStar();
    // The cells share this panel, so it starts hidden.
    if (panelShowHeroesEvoluable) panelShowHeroesEvoluable->gameObject()->setActive(false);
}

PopupEvolution* CanvasGlobal::showPopupEvolution(std::shared_ptr<RHero> hero) { return PopupEvolution::show(std::move(hero)); }

}  // namespace game
