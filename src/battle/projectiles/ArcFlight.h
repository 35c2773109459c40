#pragma once
// The arc shared by curved bullets and curved skill missiles: the height of the visible child at a flight
// fraction, and the child leaning along the path it really took.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace game {

class Character;

class ArcFlight {
public:
    // From the shooter's spawn point (its centre without one) to the target point.
    static float distanceFromShooter(const Character* shooter, engine::Vector3 targetPosition);
    static void resetScaler(engine::Transform* scaler);
    // The run's arc; a flat line outside a run.
    static const engine::AnimationCurve* sharedCurve();
    // Lifts scaler to the curve's height at t and leans it along its move since before; the move.
    static engine::Vector3 raise(engine::Transform* scaler, const engine::AnimationCurve* curve, float t,
                                 engine::Vector3 before);
};

}  // namespace game
