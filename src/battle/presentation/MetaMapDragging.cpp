/*
 * Moves the main camera in two ways: a drag shifts it at once within the limits, and a
 * MoveCameraEvent slides its y towards the hero token. The event only starts a delayed wait on the
 * run; moveCamera then records start, goal and time, and update carries the slide on frame time
 * until slideLeft_ reaches 0. Both ways work on the transform that start found, and do nothing
 * without it.
 */
#include "src/battle/presentation/MetaMapDragging.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/IStageProgress.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/ui/tutorial/TouchReceiver.h"

namespace game {

void MetaMapDragging::start() {
    if (engine::Camera* camera = engine::Camera::main()) cameraTransform_ = camera->transform();
    if (TouchReceiver* receiver = TouchReceiver::instance()) {
        // Kept so that onDestroy takes the listener off the same receiver it was added to.
        touchReceiver_ = receiver;
        engine::Ref<MetaMapDragging> self(this);
        dragListener_ = receiver->addDraggingListener([self](engine::Vector3 d) {
            if (self) self->onDragging(d);
        });
    }
}

void MetaMapDragging::onEnable() {
    EventRegister::StartEventListener<MoveCameraEvent>(this);
}

void MetaMapDragging::onDisable() {
    EventRegister::StopEventListener<MoveCameraEvent>(this);
}

void MetaMapDragging::update() { advanceSlide(engine::Time::deltaTime()); }

void MetaMapDragging::onDestroy() {
    if (TouchReceiver* receiver = touchReceiver_.get()) receiver->removeDraggingListener(dragListener_);
}

void MetaMapDragging::setDraggable(bool isDraggable) {
    // Until start has found a receiver, the current instance is used.
    TouchReceiver* receiver = touchReceiver_ ? touchReceiver_.get() : TouchReceiver::instance();
    if (receiver && receiver->boxCollider2D) receiver->boxCollider2D->setEnabled(isDraggable);
}

void MetaMapDragging::setLimit(float up, float down, float left, float right) {
    limitUp_ = up;
    limitDown_ = down;
    limitLeft_ = left;
    limitRight_ = right;
}

void MetaMapDragging::onDragging(engine::Vector3 d) {
    engine::Transform* camera = cameraTransform_.get();
    if (!camera) return;
    // With a positive multiplier the camera moves against the drag, so the map follows the finger.
    // limitLeft_ is negated below: a value of 5 stops x at -5.
    const engine::Vector3 p = camera->position();
    // A bound that lies below its lower bound gives way to the lower one.
    const float x = std::max(std::min(p.x - multiplier * d.x, limitRight_), -limitLeft_);
    const float y = std::max(std::min(p.y - multiplier * d.y, limitUp_), -limitDown_);
    camera->setPosition({x, y, p.z});
}

void MetaMapDragging::OnEvent(MoveCameraEvent) {
    GcQuorl* run = partner<GcQuorl>("MetaMapDragging");
    const IStageProgress* map = stageProgressOf(run);
    engine::Transform* token = map ? map->heroTokenTransform() : nullptr;
    // A token can only come from a map, so map needs no check of its own below.
    if (!token) return;
    // Where the token stands now, not where it will be when the slide starts.
    const engine::Vector3 target = token->position();
    const bool isBossRound = map->isBossRound();
    // The wait belongs to the run, so this component may be gone by the time it fires.
    engine::Ref<MetaMapDragging> self(this);
    run->wait(kSlideDelay, [self, target, isBossRound] {
        if (self) self->moveCamera(target, isBossRound, kSlideSeconds);
    });
}

void MetaMapDragging::moveCamera(engine::Vector3 targetPostion, bool isBossRound, float duration) {
    engine::Transform* camera = cameraTransform_.get();
    // A boss round leaves the camera where it is.
    if (isBossRound || !camera) return;
    const float y = std::min(std::max(limitDown_, targetPostion.y - kTokenReach), std::min(targetPostion.y + kTokenReach, limitUp_));
    slideFrom_ = camera->position().y;
    slideTo_ = y;
    slideDuration_ = std::max(duration, 0.0f);
    slideLeft_ = slideDuration_;
    sliding_ = true;
    // A zero duration jumps to the goal now instead of at the next update.
    if (slideDuration_ == 0) advanceSlide(0);
}

void MetaMapDragging::advanceSlide(float dt) {
    engine::Transform* camera = cameraTransform_.get();
    if (!sliding_ || !camera) return;
    slideLeft_ = std::max(0.0f, slideLeft_ - dt);
    // With 0.25 s left of 1 s, t is 0.75; a zero duration counts as finished, without a division.
    const float t = slideDuration_ > 0 ? 1 - slideLeft_ / slideDuration_ : 1.0f;
    // The position is read afresh and only y replaced, so a drag during the slide keeps its x,
    // while its y is overwritten by the next step.
    engine::Vector3 p = camera->position();
    p.y = slideFrom_ + (slideTo_ - slideFrom_) * engine::evaluateEase(engine::kDefaultEase, t);
    camera->setPosition(p);
    if (slideLeft_ <= 0) sliding_ = false;
}

}  // namespace game
