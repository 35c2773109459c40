/*
 * Joins the run's frame action through a delayed call and leaves it on disable, with the listener
 * id telling whether it has joined.
 */
#include "src/battle/hud/UiBossSpawnTime.h"

#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/registries/Partner.h"

namespace game {

void UiBossSpawnTime::onEnable() {
    engine::Ref<UiBossSpawnTime> self(this);
    ComponentExtensions::invokeDelayed(this, 0, [self] {
        if (UiBossSpawnTime* widget = self.get(); widget && widget->isActiveAndEnabled()) widget->join();
    });
}

void UiBossSpawnTime::onDisable() { leave(); }

void UiBossSpawnTime::join() {
    GcQuorl* run = partner<GcQuorl>("UiBossSpawnTime");
    // Switching off and on again within the delay leaves two calls waiting; the second finds the
    // id set and adds nothing.
    if (!run || listener_ != 0) return;
    run_ = run;
    listener_ = run->onGameFrame().add([] {});
}

void UiBossSpawnTime::leave() {
    if (GcQuorl* run = run_.get(); run && listener_ != 0) run->onGameFrame().remove(listener_);
    listener_ = 0;
    run_ = nullptr;
}

}  // namespace game
