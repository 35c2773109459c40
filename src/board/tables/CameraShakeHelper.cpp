/*
 * Runs camera shakes through one tween kept in the current game services, which both the starting
 * and the asking method read.
 */
#include "src/board/tables/CameraShakeHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/data/design/VibrationHelper.h"
#include "src/core/services/GameServices.h"

namespace game {

namespace {
// The running shake belongs to the running world.
struct ShakeState {
    engine::Tween currentShake;
};
ShakeState& shakeState() { return GameServices::current().get<ShakeState>(); }
}  // namespace

void CameraShakeHelper::shake(engine::Camera* hasCamera, float duration, float strength, int vibrato, float randomness,
                              bool isHeavy) {
    engine::Camera* camera = hasCamera ? hasCamera : engine::Camera::main();
    // Leaving here also skips the vibration and lets a shake already running go on.
    if (!camera) return;
    ShakeState& state = shakeState();
    // The old shake is completed before the new tween is made; on the same camera, the new one
    // could otherwise start from a displaced position.
    if (state.currentShake.isActive()) state.currentShake.kill(true);
    if (isHeavy)
        VibrationHelper::vibrateHeavy();
    else
        VibrationHelper::vibrateMedium();
    // Equal strength on x and y with 0 on z keeps the camera's depth unchanged.
    state.currentShake = engine::Tweens::doShakePosition(camera->transform(), duration, engine::Vector3{strength, strength, 0},
                                                         vibrato, randomness, false, true)
                             .setEase(engine::Ease::InOutBack)
                             .setLink(camera->gameObject());
}

bool CameraShakeHelper::isShaking() { return shakeState().currentShake.isActive(); }

}  // namespace game
