#pragma once
// A shape piece of the mine grid prototype: its offset from the cell it is dropped on.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace game {

class CellShape : public engine::Behaviour {
public:
    engine::Vector2 offset{};
};

}  // namespace game
