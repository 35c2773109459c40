#pragma once
// Glides the main camera to a position, by an offset or to a new zoom over a time in game time, one move
// after another when queued. Every move stays inside the bounds; the camera holds still while the run is
// paused and follows the game speed.
#include <functional>
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/popups/ActionQueue.h"

namespace game {

class CameraController : public SingletonBehaviour<CameraController> {
public:
    static constexpr float kCameraZ = -10.0f;

    engine::Vector2 maxBounds{0, 0};
    engine::Vector2 minBounds{0, 0};

    void start() override;

    void moveTo(engine::Vector3 targetPosition, std::function<void()> onComplete, float duration);
    void moveByDirector(engine::Vector3 director, std::function<void()> onComplete, float duration);
    void zoomTo(float newSize, float duration, std::function<void()> onComplete);
    void changeTo(engine::Vector3 targetPosition, float targetSize, std::function<void()> onComplete, float duration);
    void addToQueueCamera(engine::Vector3 targetPos, float targetSize, std::function<void()> callBack, float duration);
    void addToQueueCamera(engine::Vector3 positon, bool isMoveByDirector, std::function<void()> callBack, float duration);
    void clearQueueCamera();
    engine::Camera* mainCamera() const { return mainCamera_.get(); }

private:
    static engine::Routine moveTask(CameraController* self, engine::Vector3 target, float duration,
                                    std::function<void()> onComplete);
    static engine::Routine zoomTask(CameraController* self, float newSize, float duration, std::function<void()> onComplete);
    engine::Camera* camera();

    engine::Ref<engine::Camera> mainCamera_;
    ActionQueue cameraQueue_{0};
};

}  // namespace game
