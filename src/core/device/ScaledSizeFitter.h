#pragma once
// Sizes its rectangle to the design size widened or heightened to the screen's shape, once at its first
// activation; a screen of the design shape leaves it unchanged.
#include "engine/core/Behaviour.h"

namespace game {

class ScaledSizeFitter : public engine::Behaviour {
public:
    void onEnable() override;

private:
    bool applied_ = false;
};

}  // namespace game
