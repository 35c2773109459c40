#pragma once
// "Rewards": the lobby's reward entrances on a screen of their own, usable with the mouse. "RewardsDailyLogin",
// "RewardsPatrol", "RewardsList" and "RewardsBlackMarket" also open that window a second in, for a look at it.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class RewardsDemo : public engine::Behaviour {
public:
    // Once the start-up has run its modules (a few frames), so that the window reads the saved state.
    static constexpr double kOpenDelaySeconds = 1.0;

    // "DailyLogin", "Patrol", "List", "BlackMarket", or empty for none.
    std::string openAtStart;

    void start() override;
};

}  // namespace game
