#pragma once
// The lobby's black-market button: shown with its time left while the market is open, hidden otherwise.
// It checks when it starts and when the application comes back; a check after six hours opens a new market.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class MetaBlackMarket : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonBlackMarket;
    engine::Ref<engine::Text> textTimeLeft;

    void start() override { refreshShowUp(); }
    void onApplicationPause(bool paused) override;
    void refreshShowUp();
    void onClick();

private:
    static engine::Routine coroutineShowUpBlackMarket(MetaBlackMarket* self, std::int64_t left);
};

}  // namespace game
