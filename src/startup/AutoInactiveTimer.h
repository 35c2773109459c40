#pragma once
// Switches its own object off `time` seconds of game time after each activation.
#include "engine/core/Behaviour.h"

namespace game {

class AutoInactiveTimer : public engine::Behaviour {
public:
    float time = 0;

    void onEnable() override;
};

}  // namespace game
