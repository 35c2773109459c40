/*
 * Switches between two input modes: init shows the stick and sets the main camera following a
 * target, setUiDragging hides the stick, shows the drag surface and removes that follower. The
 * stick's direction is read separately.
 */
#include "src/battle/projectiles/JoystickMainPlayer.h"

#include "engine/render/Camera.h"
#include "src/battle/projectiles/ObjectFollower2D.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

void JoystickMainPlayer::init(engine::Transform* target) {
    displayJoystick();
    if (dragReceiver) dragReceiver->setActive(false);
    engine::Camera* camera = engine::Camera::main();
    // The input mode has already switched by now; without a main camera only the following is left
    // out.
    if (!camera) return;
    ComponentExtensions::addUniqueComponent<ObjectFollower2D>(camera->gameObject())->setTarget(target);
}

void JoystickMainPlayer::setUiDragging() {
    if (joystick) joystick->gameObject()->setActive(false);
    if (dragReceiver) dragReceiver->setActive(true);
    // Left in place, the follower would keep setting the camera's position every frame during a
    // drag.
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->getComponent<ObjectFollower2D>()) engine::Object::destroy(follower);
}

void JoystickMainPlayer::displayJoystick() {
    if (joystick) joystick->gameObject()->setActive(true);
}

engine::Vector3 JoystickMainPlayer::getDirectionNomalized() const {
    if (!joystick) return {};
    const engine::Vector2 d = joystick->direction();
    const float length = d.magnitude();
    // Keeps a resting stick from dividing by zero. A direction of (3, 4) has length 5 and gives
    // (0.6, 0.8, 0).
    if (length <= 0.00001f) return {};
    return {d.x / length, d.y / length, 0};
}

}  // namespace game
