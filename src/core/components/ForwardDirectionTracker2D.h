#pragma once
// A marker component that scenes carry; it has no fields and no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace game {

class ForwardDirectionTracker2D : public engine::Behaviour {};

}  // namespace game
