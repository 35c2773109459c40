#include "src/battle/presentation/MetaShowVfxReward.h"

#include "src/core/components/ComponentExtensions.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void MetaShowVfxReward::showReward(VfxRewardType typeReward, int id, engine::Vector3, engine::Vector3,
                                   std::function<void()> callback) {
    if (typeReward == VfxRewardType::Coin) {
        GcQuorl* run = GcQuorl::instance();
        if (Player* player = run ? run->player() : nullptr) player->updateCoin(id, false);
    }
    const bool landsDiamonds = typeReward == VfxRewardType::Diamond;
    ComponentExtensions::invokeDelayed(this, kFlightSeconds, [landsDiamonds, id, callback = std::move(callback)] {
        if (landsDiamonds) {
            GcQuorl* run = GcQuorl::instance();
            if (Player* player = run ? run->player() : nullptr) player->updateGem(static_cast<float>(id), true);
        }
        if (callback) callback();
    });
}

}  // namespace game
