#pragma once
// Keeps the battle camera on the front line: every half second of run clock it slides the camera's x, at
// a fixed speed, to the midpoint between the rightmost hero and the leftmost enemy. A scene singleton on the
// battle camera's object; the backdrop follows the camera by itself.
#include <functional>

#include "engine/routine/Routine.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace engine {
class Camera;
}

namespace game {

class BattleCameraController : public SingletonBehaviour<BattleCameraController> {
public:
    static constexpr float kSpeed = 3.0f;
    static constexpr float kMoveInterval = 0.5f;
    static constexpr double kFirstDelay = 1.0;
    // What the battle controller answers when one side has no one alive.
    static constexpr float kNoFront = 999.0f;

    bool isFirstTracking = true;
    // Where the front line is; without one, the battle controller's midpoint of the two sides.
    std::function<float()> frontLine;

    engine::Camera* battleCamera() const { return battleCamera_; }

    void awake() override;
    void start() override;
    // A new wave: follow it at once instead of at the next half-second tick.
    void resetCenterTracking();

private:
    static engine::Routine coroutineCenterTracking(BattleCameraController* self);
    static engine::Routine coroutineMoveToCenter(BattleCameraController* self);

    engine::Camera* battleCamera_ = nullptr;
};

}  // namespace game
