#pragma once
// A second into the lobby, asks for a name until one has been saved.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class PickNameMeta : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 1.0;

    void start() override { startRoutine(ask(this)); }
    static bool hasSavedName();

private:
    static engine::Routine ask(PickNameMeta* self);
};

}  // namespace game
