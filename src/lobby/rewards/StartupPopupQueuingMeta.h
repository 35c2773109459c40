#pragma once
// The lobby's windows at its start, from the second session of the application on: 0.5 s in, the daily
// login when today's claim waits, then the daily deal when it has one to give. Each queue step ends when its
// window has closed, so later steps wait for it; once the queue has run dry this component goes.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class StartupPopupQueuingMeta : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 0.5;

    void start() override;

private:
    static engine::Routine enqueue(StartupPopupQueuingMeta* self);
};

}  // namespace game
