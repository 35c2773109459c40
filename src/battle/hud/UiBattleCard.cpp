/*
 * Pairs heroes and cards by index, switching on the cards that have a hero and hiding the rest.
 */
#include "src/battle/hud/UiBattleCard.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "src/battle/GcBattle.h"

namespace game {

void UiBattleCard::init() {
    if (GcBattle* battle = GcBattle::instance()) init(battle->listHero());
}

void UiBattleCard::init(const std::vector<RHero*>& listHero) {
    if (listHero.size() > listHeroCardBattle.size())
        engine::Debug::logWarning("UiBattleCard: more heroes than cards; the last heroes have no card");
    for (std::size_t i = 0; i < listHeroCardBattle.size(); ++i) {
        ILvHeroCardBattle* card = listHeroCardBattle[i];
        // An empty slot is skipped without shifting the others. With 3 heroes and 5 cards, cards 0
        // to 2 are bound and 3 and 4 hidden.
        if (!card) continue;
        const bool used = i < listHero.size();
        card->gameObject()->setActive(used);
        if (used) card->setData(listHero[i]);
    }
}

}  // namespace game
