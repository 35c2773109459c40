#pragma once
// A row of hearts, one lit for each fate card the run's player holds, redrawn when the hearts are reported.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiPlayerHeart : public engine::Behaviour, public IEventListener<OnPlayerHeartUpdatedEvent> {
public:
    // Set by the scene, in order.
    std::vector<engine::Ref<engine::GameObject>> listHeart;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnPlayerHeartUpdatedEvent) override { refresh(); }
    void refresh();
};

}  // namespace game
