#include "src/events/claims/PopupMecenaryRevival.h"

#include "src/core/utils/TransformExtensions.h"

namespace game {

void PopupMecenaryRevival::setData(std::vector<std::shared_ptr<RHero>> listHero) {
    rows_.clear();
    if (layoutSpawn) TransformExtensions::clearAllChildren(layoutSpawn);
    for (auto& hero : listHero)
        if (ILvReviveHero* row = iLvReviveHero.instantiate(layoutSpawn)) {
            row->setData(std::move(hero));
            rows_.push_back(row);
        }
}

}  // namespace game
