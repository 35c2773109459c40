#pragma once
// An effect played by recomputing it at its elapsed run-clock time every run-clock frame, so it stands
// still while the run is paused and follows the game speed. The playback ends with the object.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class VisualEffectSimulator : public engine::Behaviour {
public:
    // Each call starts one more playback: call it once per activation.
    void play();
    virtual void simulate(float /*time*/) {}

private:
    engine::Routine playback();
};

}  // namespace game
