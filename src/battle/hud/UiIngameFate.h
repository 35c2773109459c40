#pragma once
// The run's fate cards as a figure, written when the run has started and when the count changes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiIngameFate : public engine::Behaviour,
                     public IEventListener<OnGameInitializedEvent>,
                     public IEventListener<OnIngameFateCardUpdatedEvent> {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textValue;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnGameInitializedEvent) override { refresh(); }
    void OnEvent(OnIngameFateCardUpdatedEvent) override { refresh(); }
    void refresh();
};

}  // namespace game
