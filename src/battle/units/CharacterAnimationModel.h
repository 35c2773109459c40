#pragma once
// The base of the components that play a unit's animations and turn it left or right. The X scale of
// flipXTransform is +1 when the unit faces the way its art was drawn.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "src/battle/units/FaceDirection.h"

namespace game {

class CharacterAnimationModel : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Set by the template builder.
    engine::Transform* flipXTransform = nullptr;
    FaceDirection initFaceDirection = FaceDirection::Right;

    virtual void playAnimMove() {}
    virtual void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    virtual void playAnimIdle() {}
    virtual void playAnimAttack(Callback /*onComplete*/) {}

    void faceRight();
    void faceLeft();
    void resetSpawningState();

    FaceDirection currentFaceDirection() const { return currentFaceDirection_; }
    float timeScale() const { return timeScale_; }

protected:
    float timeScale_ = 1;

private:
    void setFlip(float x);

    FaceDirection currentFaceDirection_ = FaceDirection::Right;
};

}  // namespace game
