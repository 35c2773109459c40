#pragma once
// The status effects of a battle unit, keyed by EffectType.
#include "src/battle/units/EffectBehaviourSingle.h"
#include "src/core/events/EffectType.h"

namespace game {

class EffectBehaviourPassive : public EffectBehaviourSingle<EffectType> {};

}  // namespace game
