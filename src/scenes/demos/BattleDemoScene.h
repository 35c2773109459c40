#pragma once
// "BattleDemo": the board of stage 1 with the start heroes and up to four more fighting a boss and its minions in the battle
// scene, the damage numbers, the card row, the camera and the backdrop at work; a coin reward flies to the
// run's counter as the fight starts. For `rollbound --scene BattleDemo` and for looking at the battle.
#include <cstddef>

#include "engine/core/Behaviour.h"

namespace game {

void registerBattleDemoScene();

class BattleDemo : public engine::Behaviour {
public:
    static constexpr float kFightDelay = 1.5f;
    static constexpr int kEnemyId = 1001;
    static constexpr int kCoins = 250;
    static constexpr std::size_t kPartyCap = 6;

    void start() override;

private:
    void startFight();
};

}  // namespace game
