#pragma once
// Shakes a camera with a vibration; one shake at a time, a new one ending the last at its end state.
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {

class CameraShakeHelper {
public:
    CameraShakeHelper() = delete;

    // With no camera the main camera shakes; with none at all nothing happens.
    static void shake(engine::Camera* hasCamera, float duration, float strength, int vibrato, float randomness,
                      bool isHeavy);
    static bool isShaking();
};

}  // namespace game
