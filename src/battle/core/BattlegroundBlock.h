#pragma once
// One piece of a backdrop layer; its two edge marks say how wide it is, so the next block can stand
// edge to edge with it.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class BattlegroundBlock : public engine::Behaviour {
public:
    // Set by the template.
    engine::Transform* edgeLeft = nullptr;
    engine::Transform* edgeRight = nullptr;

    float width() const { return edgeRight->position().x - edgeLeft->position().x; }
};

}  // namespace game
