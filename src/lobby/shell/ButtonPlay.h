#pragma once
// The world page's play button: its label names the selected stage; a press pays the stage's stamina and
// starts its run, or, when stamina is short, opens the stamina purchase and the lobby stays.
#include "engine/core/Behaviour.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class ButtonPlay : public engine::Behaviour, public IEventListener<SelectingStageChangedEvent> {
public:
    // True when the run was entered.
    bool onClick();

    void start() override { refreshLabel(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(SelectingStageChangedEvent) override { refreshLabel(); }

private:
    void refreshLabel();
};

}  // namespace game
