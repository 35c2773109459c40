#pragma once
// Sizes its rectangle to the matched-height canvas size when created; the screen profile must be set first
// (start-up does so).
#include "engine/core/Behaviour.h"

namespace game {

class CanvasWorldFitter : public engine::Behaviour {
public:
    void awake() override;
};

}  // namespace game
