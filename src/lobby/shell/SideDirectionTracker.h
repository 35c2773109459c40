#pragma once
// Turns a moving figure to face where it goes: a move of more than one unit within a tenth of a second
// flips its first child; slower drifts leave it as it is.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "src/battle/units/FaceDirection.h"

namespace game {

class SideDirectionTracker : public engine::Behaviour {
public:
    static constexpr float DETECTING_DISTANCE = 1.0f;
    static constexpr float kTickSeconds = 0.1f;

    FaceDirection defaultFacing = FaceDirection::Right;
    engine::Transform* graphic = nullptr;
    FaceDirection currentFacing = FaceDirection::Right;
    float lastX = 0;
    engine::Transform* target = nullptr;

    void setTarget(engine::Transform* t);

    void awake() override;
    void onEnable() override { startRoutine(track(this)); }

private:
    static engine::Routine track(SideDirectionTracker* self);
    void tick();
    void face(FaceDirection facing);
};

}  // namespace game
