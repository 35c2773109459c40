#pragma once
// The lobby's remove-ads button: it opens the remove-ads window, and is gone once the player sees no ads.
#include "engine/routine/Routine.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "engine/core/Behaviour.h"

namespace game {

class MetaStopAd : public engine::Behaviour, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr double kRemoveDelaySeconds = 1.0;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void onClick();

private:
    static engine::Routine removeLater(MetaStopAd* self);
};

}  // namespace game
