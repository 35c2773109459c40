#pragma once
// Switches the screen between the on-screen stick and the board's drag surface, and hands the main camera
// a target to follow while the stick is shown.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class JoystickMainPlayer : public SingletonBehaviour<JoystickMainPlayer> {
public:
    // Set by the scene builder.
    engine::Joystick* joystick = nullptr;
    engine::GameObject* dragReceiver = nullptr;

    void init(engine::Transform* target);
    void setUiDragging();
    void displayJoystick();
    // The stick's direction at unit length; zero at rest.
    engine::Vector3 getDirectionNomalized() const;
};

}  // namespace game
