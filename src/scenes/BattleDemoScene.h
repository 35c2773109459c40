#pragma once
// "BattleDemo": the board of stage 1 with a party of four on which every landing is a fight against minions,
// so that a battle comes at the first roll. For `rollbound --scene BattleDemo --autoplay` and the README's picture of a battle.
#include "engine/core/Behaviour.h"

namespace game {

void registerBattleDemoScene();

class BattleDemo : public engine::Behaviour {
public:
    static constexpr int kPartyIds[] = {6, 8, 3, 2};

    void update() override;
};

}  // namespace game
