#pragma once
// The run's announcer: while enabled, a spawned boss opens the in-game toast with the boss-arrival text.
#include "engine/core/Behaviour.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class MetaIngameToast : public engine::Behaviour,
                        public IEventListener<OnBossSpawnedEvent>,
                        public IEventListener<OnNewRoundStart> {
public:
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnBossSpawnedEvent) override;
    void OnEvent(OnNewRoundStart) override {}
};

}  // namespace game
