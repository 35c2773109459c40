#pragma once
// The battle's card row: one card per party hero, in party order. Cards beyond the party are hidden, and a
// party larger than the row shows its first heroes only.
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/battle/hud/ILvHeroCardBattle.h"

namespace game {

class UiBattleCard : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<ILvHeroCardBattle*> listHeroCardBattle;

    // Binds the battle controller's heroes.
    void init();
    void init(const std::vector<RHero*>& listHero);
};

}  // namespace game
