#pragma once
// The reached round of the run beside the stage's round count, written when the run starts and at every new
// round. Without a board it keeps its template text.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiStageWave : public engine::Behaviour, public IEventListener<OnGameInitializedEvent>, public IEventListener<OnNewRoundStart> {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textWave;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnGameInitializedEvent) override { updateText(); }
    void OnEvent(OnNewRoundStart) override { updateText(); }
    void updateText();
};

}  // namespace game
