#pragma once
// The run display's reward flights: coins and diamonds are credited to the main run player as they start
// and fly to their run counter, calling back when the icons land; cards fly their card effect to their
// target; without a counter or an effect, the callback comes after a short wait.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "src/battle/presentation/VfxReward.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

// Skeleton onwards are the contents of a dig, which never fly.
enum class TypeReward : int {
    Coin = 0,
    Diamond = 1,
    HeroCard = 2,
    MagicCard = 3,
    BonusCard = 4,
    Skeleton = 5,
    Chest = 6,
    Trap = 7,
    TicketBossWorld = 8,
};

class MetaShowVfxReward : public SingletonBehaviour<MetaShowVfxReward> {
public:
    static constexpr float kFlightSeconds = 0.6f;

    // Set by the scene; one effect a kind, reused. Kinds past the magic card show the bonus card.
    engine::Ref<VfxReward> heroCard;
    engine::Ref<VfxReward> magicCard;
    engine::Ref<VfxReward> bonusCard;
    // The run's diamond effect; with it, diamonds are credited when its icons land.
    engine::Ref<VfxReward> vfxDiamond;
    // The run's coin effect, which credits the coins itself as it starts.
    engine::Ref<VfxReward> vfxCoin;

    // Coin and Diamond: id is the amount. The callback (may be empty) runs when the flight ends, in engine time.
    void showReward(TypeReward typeReward, int id, engine::Vector3 fromPos, engine::Vector3 toPos,
                    std::function<void()> callback);

private:
    VfxReward* cardEffect(TypeReward typeReward) const;
};

}  // namespace game
