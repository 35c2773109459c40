#pragma once
// Tells who is to roll: on each roll announcement it shows the run's notice, worded for the main player or a
// bot.
#include "engine/core/Ref.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class PanelNotifyTurnRollDice;

class MetaNotifyTurnRollDice : public SingletonBehaviour<MetaNotifyTurnRollDice>,
                               public IEventListener<OnPlayerRollDice> {
public:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnPlayerRollDice e) override;

private:
    engine::Ref<PanelNotifyTurnRollDice> panel_;
};

}  // namespace game
