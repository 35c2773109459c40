#pragma once
// Carries a facing and drawing order for the object it sits on.
#include "engine/core/Behaviour.h"
#include "src/board/map/FacingOrder.h"

namespace game {

class FacingCollider : public engine::Behaviour {
public:
    FacingOrder facingOrder;
};

}  // namespace game
