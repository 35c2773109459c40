#pragma once
// What the mini-games reach of the run they sit in: its player, the reached round that scales rewards,
// reward flights (credited even when the run shows no flights), toasts and texts.
#include <functional>
#include <string_view>

#include "engine/core/MathTypes.h"
#include "src/battle/presentation/MetaShowVfxReward.h"

namespace game {

class Player;

class RunRewards {
public:
    RunRewards() = delete;

    // The run's player, or null outside a run.
    static Player* player();
    // 0 on the first round.
    static int reachedRound();
    static int coins();
    static int gems();
    // Coins are credited as the flight starts, diamonds as it lands; callback (may be empty) at its end.
    static void fly(TypeReward type, int amount, engine::Vector3 from, std::function<void()> callback);
    // The centre of the global canvas, and of the run's local canvas (the global one without it).
    static engine::Vector3 globalCentre();
    static engine::Vector3 localCentre();
    static void toast(std::string_view key, float seconds);
};

}  // namespace game
