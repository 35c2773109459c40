#pragma once
// The run's pause button: a tap opens the pause window of the global canvas.
#include "engine/core/Behaviour.h"

namespace game {

class UiIngamePause : public engine::Behaviour {
public:
    void onClick();
};

}  // namespace game
