/*
 * Each public move or zoom starts a routine that interpolates linearly from the camera's state at
 * its first step and writes the exact end value before calling back. Both routines count time in
 * the run's delta time and share one camera, which camera() finds on demand. Queued entries go
 * through the same public calls, and their done callback hangs on the move's completion, so the
 * next entry waits until the camera has arrived. Direct calls do not pass through the queue.
 */
#include "src/board/map/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void CameraController::start() { mainCamera_ = engine::Camera::main(); }

// The cached reference is looked up again once it has become null. The public mainCamera()
// accessor does no such lookup and can return null where this finds a camera.
engine::Camera* CameraController::camera() {
    if (!mainCamera_) mainCamera_ = engine::Camera::main();
    return mainCamera_.get();
}

engine::Routine CameraController::moveTask(CameraController* self, engine::Vector3 target, float duration,
                                           std::function<void()> onComplete) {
    engine::Camera* cam = self->camera();
    if (!cam) co_return;
    // The z of the target is dropped in favour of kCameraZ, and x and y are clamped: with x bounds
    // of -3 and 3, a target x of 5 becomes 3. Each minimum must not exceed its maximum, as
    // std::clamp requires. With both bounds at their default of zero, every target becomes (0, 0,
    // -10).
    target = {std::clamp(target.x, self->minBounds.x, self->maxBounds.x),
              std::clamp(target.y, self->minBounds.y, self->maxBounds.y), kCameraZ};
    const engine::Vector3 from = cam->transform()->position();
    float elapsed = 0;
    // A duration of zero or less skips the loop, so the camera jumps straight to the target. With
    // a duration of 1 and frames of 0.25, t runs 0, 0.25, 0.5, 0.75, and the assignment after the
    // loop makes the last stretch.
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        cam->transform()->setPosition(from + (target - from) * t);
        // Fetched anew on each pass, because the run can change across the wait. Without a run no
        // time is added, so the camera stays where it is.
        GcQuorl* run = partner<GcQuorl>("CameraController");
        elapsed += run ? run->deltaTime() : 0.0f;
        // One wait: the next frame, and on while the run is paused.
        if (run) co_await run->waitWhileBusy();
        else co_await engine::nextFrame();
    }
    cam->transform()->setPosition(target);
    if (onComplete) onComplete();
}

engine::Routine CameraController::zoomTask(CameraController* self, float newSize, float duration,
                                           std::function<void()> onComplete) {
    engine::Camera* cam = self->camera();
    if (!cam) co_return;
    const float from = cam->orthographicSize();
    float elapsed = 0;
    // Same stepping as moveTask: t stays below 1 inside the loop, so the exact size comes from the
    // assignment after it.
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        cam->setOrthographicSize(from + (newSize - from) * t);
        GcQuorl* run = partner<GcQuorl>("CameraController");
        elapsed += run ? run->deltaTime() : 0.0f;
        // One wait: the next frame, and on while the run is paused.
        if (run) co_await run->waitWhileBusy();
        else co_await engine::nextFrame();
    }
    cam->setOrthographicSize(newSize);
    if (onComplete) onComplete();
}

void CameraController::moveTo(engine::Vector3 targetPosition, std::function<void()> onComplete, float duration) {
    startRoutine(moveTask(this, targetPosition, duration, std::move(onComplete)));
}

void CameraController::moveByDirector(engine::Vector3 director, std::function<void()> onComplete, float duration) {
    // The offset is added to the position at the time of this call, and the sum is clamped later
    // in moveTask. From x 2 with an offset of 3 and a maximum of 4, the camera stops at 4.
    engine::Camera* cam = camera();
    const engine::Vector3 at = cam ? cam->transform()->position() : engine::Vector3{};
    moveTo(at + director, std::move(onComplete), duration);
}

void CameraController::zoomTo(float newSize, float duration, std::function<void()> onComplete) {
    startRoutine(zoomTask(this, newSize, duration, std::move(onComplete)));
}

void CameraController::changeTo(engine::Vector3 targetPosition, float targetSize, std::function<void()> onComplete,
                                float duration) {
    // The zoom gets an empty callback, so onComplete runs once, at the end of the move.
    zoomTo(targetSize, duration, {});
    moveTo(targetPosition, std::move(onComplete), duration);
}

void CameraController::addToQueueCamera(engine::Vector3 targetPos, float targetSize, std::function<void()> callBack,
                                        float duration) {
    // The runner may wait in the queue for longer than the controller lives, so it holds a Ref and
    // checks it when its turn comes.
    engine::Ref<CameraController> self(this);
    cameraQueue_.enqueue(std::make_shared<ActionRunner>([self, targetPos, targetSize, callBack, duration](ActionRunner::OnComplete done) {
        CameraController* c = self.get();
        if (!c) return;
        c->changeTo(targetPos, targetSize, [callBack, done] {
            if (callBack) callBack();
            if (done) done();
        }, duration);
    }));
}

// The bool in second place selects this overload, while a float selects the one with a zoom size;
// a plain int there would be ambiguous.
void CameraController::addToQueueCamera(engine::Vector3 positon, bool isMoveByDirector, std::function<void()> callBack,
                                        float duration) {
    engine::Ref<CameraController> self(this);
    cameraQueue_.enqueue(std::make_shared<ActionRunner>([self, positon, isMoveByDirector, callBack, duration](ActionRunner::OnComplete done) {
        CameraController* c = self.get();
        if (!c) return;
        auto then = [callBack, done] {
            if (callBack) callBack();
            if (done) done();
        };
        // A queued offset is resolved here, when the entry runs, so it counts from where the
        // earlier moves left the camera.
        if (isMoveByDirector) c->moveByDirector(positon, then, duration);
        else c->moveTo(positon, then, duration);
    }));
}

void CameraController::clearQueueCamera() {
    cameraQueue_.setOnComplete({}, false);
    cameraQueue_.clear();
}

}  // namespace game
