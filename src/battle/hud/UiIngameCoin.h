#pragma once
// The run's coin counter; a tap offers coins for a watched ad through the run's window queue.
#include "src/battle/hud/UiIngameCounter.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiIngameCoin : public UiIngameCounter<UiIngameCoin>, public IEventListener<UpdateUiIngameCoinEvent> {
public:
    int currentValue(const Player& player) const override { return player.currencyCoinInt(); }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateUiIngameCoinEvent) override { refresh(); }

    // From the pool's own place.
    void showEffectGetCoinVisually();
    // A null option flies the shared default; onComplete (may be empty) runs before the counters refresh.
    void showEffectGetCoinVisually(engine::Vector3 startPos, const TransitionOption* transitionOption,
                                   std::function<void()> onComplete);
    void onClick();
};

}  // namespace game
