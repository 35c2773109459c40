#pragma once
// The party's total power, rewritten at every hero joining or leaving. The sum is kept in 64 bits, so a
// strong party never shows a wrapped, negative total.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class Player;

class UiAtkPower : public engine::Behaviour, public IEventListener<OnPurchaseHeroEvent>, public IEventListener<OnRemoveHero> {
public:
    // Set by the scene (spelled so).
    engine::Text* testPower = nullptr;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnPurchaseHeroEvent) override { updateText(); }
    void OnEvent(OnRemoveHero) override { updateText(); }
    void updateText();
    static std::int64_t partyPower(const Player* player);
};

}  // namespace game
