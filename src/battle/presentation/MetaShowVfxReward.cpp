#include "src/battle/presentation/MetaShowVfxReward.h"

#include "engine/tween/Tweens.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void MetaShowVfxReward::showReward(VfxRewardType typeReward, int id, engine::Vector3, engine::Vector3,
                                   std::function<void()> callback) {
    if (typeReward == VfxRewardType::Coin) {
        GcQuorl* run = GcQuorl::instance();
        if (Player* player = run ? run->player() : nullptr) player->updateCoin(id, false);
    }
    engine::Tweens::delayedCall(kFlightSeconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace game
