#pragma once
// The base of the run's flying reward effects: the part that travels (move) and a child that bounces (jump).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class VfxReward : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> move;
    engine::Ref<engine::Transform> jump;

    // Positions are world positions; the callback (may be empty) runs once the reward has landed.
    virtual void showVfx(engine::Vector3 fromPos, engine::Vector3 toPos, std::function<void()> callback) = 0;
    virtual void setData(int id) = 0;
};

}  // namespace game
