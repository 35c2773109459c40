#pragma once
// The party size of the run beside the party cap: first a tenth of a second of run clock after it starts,
// then at every hero joining or leaving.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiHeroCount : public engine::Behaviour, public IEventListener<OnPurchaseHeroEvent>, public IEventListener<OnRemoveHero> {
public:
    static constexpr float kFirstDelay = 0.1f;
    static constexpr int kPartyCap = 6;

    // Set by the scene.
    engine::Text* textHeroCount = nullptr;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnPurchaseHeroEvent) override { updateText(); }
    void OnEvent(OnRemoveHero) override { updateText(); }
    void updateText();

private:
    static engine::Routine firstText(engine::Ref<UiHeroCount> self);
};

}  // namespace game
