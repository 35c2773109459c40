#pragma once
// The lobby's windows at its start: 0.5 s in, the daily login when today's claim waits. Its queue step ends
// when that window has closed, so later steps wait for it.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class LobbyStartupPopups : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 0.5;

    void start() override { startRoutine(enqueue(this)); }

private:
    static engine::Routine enqueue(LobbyStartupPopups* self);
};

}  // namespace game
