#pragma once
// "WheelRoulette", "WheelGoldSpin", "WheelLuckySpin", "BossBanner", "BossInfo", "BossBonus": one game of chance or boss
// window open over a plain screen, with a player holding coins and two heroes, to look at and play with the
// mouse (`rollbound --scene ...`).
#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

void registerWheelDemoScenes();

class WheelDemo : public engine::Behaviour {
public:
    static constexpr int kDemoCoins = 1000;
    static constexpr std::size_t kDemoSkills = 3;
    static constexpr int kDemoBossLevel = 10;
    static constexpr int kDemoBossAttack = 420;

    std::string popupName;

    void start() override;
};

}  // namespace game
