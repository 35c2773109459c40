/*
 * Slides the camera along x towards the front line in an endless loop: one slide, a pause, then a
 * fresh look at the target. The target comes from frontLine when set, otherwise from the battle
 * controller.
 */
#include "src/battle/core/BattleCameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/battle/GcBattle.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"

namespace game {

void BattleCameraController::awake() {
    SingletonBehaviour<BattleCameraController>::awake();
    battleCamera_ = getComponent<engine::Camera>();
}

void BattleCameraController::start() { startRoutine(coroutineCenterTracking(this)); }

void BattleCameraController::resetCenterTracking() {
    // Ending the old loop first keeps two loops from moving the camera together; clearing the flag
    // skips the opening delay.
    stopAllRoutines();
    isFirstTracking = false;
    startRoutine(coroutineCenterTracking(this));
}

engine::Routine BattleCameraController::coroutineCenterTracking(BattleCameraController* self) {
    if (self->isFirstTracking) {
        co_await engine::seconds(kFirstDelay);
        self->isFirstTracking = false;
    }
    for (;;) {
        co_await coroutineMoveToCenter(self);
        // The run is looked up anew each round; without one, engine time paces the loop so that it
        // still yields.
        GcQuorl* run = partner<GcQuorl>("BattleCameraController");
        if (run) co_await run->wait(kMoveInterval);
        else co_await engine::seconds(kMoveInterval);
    }
}

engine::Routine BattleCameraController::coroutineMoveToCenter(BattleCameraController* self) {
    GcBattle* battle = GcBattle::instance();
    GcQuorl* run = partner<GcQuorl>("BattleCameraController");
    if ((!battle && !self->frontLine) || !run) co_return;
    const engine::Ref<GcQuorl> runRef(run);
    const float target = self->frontLine ? self->frontLine() : battle->findCenterBattlePosX();
    if (target == kNoFront) co_return;
    const float d = target - self->transform()->position().x;
    float movDuration = std::fabs(d) / kSpeed;
    const float movSide = d >= 0 ? 1.0f : -1.0f;
    const float deltaTime = run->deltaTime();
    // A step of nothing would never cover the distance.
    if (deltaTime <= 0) co_return;
    // Both the step and the duration use the deltaTime read above. For a distance of 1.5 at speed
    // 3 the slide lasts 0.5 seconds, so a deltaTime of 0.125 gives four steps of 0.375.
    while (movDuration > 0) {
        engine::Vector3 p = self->transform()->position();
        p.x += movSide * kSpeed * deltaTime;
        self->transform()->setPosition(p);
        movDuration -= deltaTime;
        // The run can vanish while this routine is suspended, so the Ref is tested before each
        // use.
        if (!runRef) co_return;
        co_await runRef->waitWhileBusy();
    }
}

}  // namespace game
