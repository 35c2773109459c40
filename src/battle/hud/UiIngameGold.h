#pragma once
// The run's gold as a short figure (millions and billions shortened), written when the run has started and
// when gold is reported; it holds no amount of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiIngameGold : public engine::Behaviour,
                     public IEventListener<OnGameInitializedEvent>,
                     public IEventListener<OnIngameGoldUpdated> {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textAmount;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnGameInitializedEvent) override { refresh(); }
    void OnEvent(OnIngameGoldUpdated) override { refresh(); }
    void refresh();
};

}  // namespace game
