#pragma once
// Keeps its object (the main camera) on a target every engine frame, inside the board's drag limits: x
// within the upper limit and y within the lower one, both symmetric about 0; z stays.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class ObjectFollower2D : public engine::Behaviour {
public:
    engine::Vector2 offset{};

    void setTarget(engine::Transform* target) { target_ = target; }
    engine::Transform* target() const { return target_.get(); }
    float limitX() const { return limitX_; }
    float limitY() const { return limitY_; }

    void start() override;
    void update() override;

private:
    engine::Ref<engine::Transform> target_;
    float limitX_ = 0;
    float limitY_ = 0;
};

}  // namespace game
