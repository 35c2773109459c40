/*
 * Pays diamonds out one of two ways: through the reward effect when an instance exists, otherwise
 * straight to the player.
 */
#include "src/events/claims/RefundFlight.h"

#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/Player.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

void RefundFlight::fly(int diamonds, Player* player) {
    if (diamonds <= 0) return;
    if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance()) {
        engine::Transform* local = CanvasLocal::instanceTransform();
        vfx->showReward(TypeReward::Diamond, diamonds, local ? local->position() : engine::Vector3{}, {}, {});
        // Without this return the direct credit below would run on top of the flight.
        return;
    }
    if (player) player->updateGem(static_cast<float>(diamonds), true);
}

}  // namespace game
