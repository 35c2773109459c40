#pragma once
// One row of the heal offer: how much of the party's health it restores and what it costs in run coins;
// its buy button is on only when the player can pay.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ILvHealth : public engine::Behaviour {
public:
    static constexpr int price_coin = 1000;

    // Set by the template builder.
    engine::Text* textHP = nullptr;
    ButtonText* buttonText = nullptr;

    // The heal fraction, the run's reached round and the run player's coins.
    void setData(float percent, int reachedRound, int coinCount);

    int coin() const { return coin_; }
    float percent() const { return percent_; }

private:
    int coin_ = 0;
    float percent_ = 0;
};

}  // namespace game
