/*
 * Pops the panel open and fills a pool of cells from the candidate list.
 */
#include "src/events/shops/PanelShowHeroesEvoluable.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/RHero.h"
#include "src/events/shops/ILvHeroEvoluable.h"

namespace game {

void PanelShowHeroesEvoluable::show(EvolutionType evolutionType, const std::vector<std::shared_ptr<RHero>>& listHeroStatus) {
    gameObject()->setActive(true);
    transform()->setLocalScale({0, 0, 1});
    engine::Tweens::doScale(transform(), 1.0f, kScaleSeconds).setEase(engine::Ease::OutBack).setLink(gameObject());
    if (nodeDescription) nodeDescription->setActive(listHeroStatus.empty() && evolutionType == EvolutionType::Exclusive);
    for (std::size_t i = 0; i < listHeroStatus.size(); ++i) {
        // The pool grows on demand and never shrinks here. With 3 cells and 5 candidates two are
        // added; a later showing with 2 candidates fills cells 0 and 1, and the loop below hides 2
        // to 4.
        if (i == listHeroEvoluable.size()) listHeroEvoluable.emplace_back(itemTemplate.instantiate(content.get()));
        ILvHeroEvoluable* cell = listHeroEvoluable[i].get();
        if (!cell) continue;
        cell->gameObject()->setActive(true);
        cell->setData(listHeroStatus[i]);
    }
    for (std::size_t i = listHeroStatus.size(); i < listHeroEvoluable.size(); ++i)
        if (listHeroEvoluable[i]) listHeroEvoluable[i]->gameObject()->setActive(false);
}

void PanelShowHeroesEvoluable::Close() { gameObject()->setActive(false); }

int PanelShowHeroesEvoluable::shownCount() const {
    int shown = 0;
    // Counts by each cell's own flag, so closing the panel, which leaves the cells' flags alone,
    // does not change the count.
    for (const auto& cell : listHeroEvoluable)
        if (cell && cell->gameObject()->activeSelf()) ++shown;
    return shown;
}

}  // namespace game
