#pragma once
// The run display's reward flights: a coin reward is credited to the main run player as it starts and
// calls back when the counter's collect effect has ended.
#include <functional>

#include "engine/core/MathTypes.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

enum class VfxRewardType : int { Coin = 0, Diamond = 1, HeroCard = 2, MagicCard = 3, BonusCard = 4 };

class MetaShowVfxReward : public SingletonBehaviour<MetaShowVfxReward> {
public:
    static constexpr float kFlightSeconds = 0.6f;

    // Coin: id is the amount. The callback (may be empty) runs when the flight ends, in engine time.
    void showReward(VfxRewardType typeReward, int id, engine::Vector3 fromPos, engine::Vector3 toPos,
                    std::function<void()> callback);
};

}  // namespace game
