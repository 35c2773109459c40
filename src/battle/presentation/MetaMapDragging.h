#pragma once
// The board's view: the player drags the main camera up and down the map inside the limits the round sets,
// and after every token move the camera slides towards the token. A boss round turns both off. The slide
// runs on frame time: neither the run's pause nor the game speed changes it.
#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class TouchReceiver;

class MetaMapDragging : public SingletonBehaviour<MetaMapDragging>, public IEventListener<MoveCameraEvent> {
public:
    static constexpr float kSlideSeconds = 0.9f;
    static constexpr float kTokenReach = 4.0f;
    static constexpr float kSlideDelay = 0.1f;

    // Set by the scene: world units per screen pixel of drag.
    float multiplier = 0.01f;

    float limitUp() const { return limitUp_; }
    float limitDown() const { return limitDown_; }
    float limitLeft() const { return limitLeft_; }
    float limitRight() const { return limitRight_; }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void OnEvent(MoveCameraEvent e) override;

    void setDraggable(bool isDraggable);
    void setLimit(float up, float down, float left, float right);
    void onDragging(engine::Vector3 d);
    void moveCamera(engine::Vector3 targetPostion, bool isBossRound, float duration);
    bool isSliding() const { return sliding_; }

private:
    void advanceSlide(float dt);

    float limitUp_ = 0, limitDown_ = 0, limitLeft_ = 0, limitRight_ = 0;
    engine::Ref<TouchReceiver> touchReceiver_;
    engine::Ref<engine::Transform> cameraTransform_;
    engine::ListenerId dragListener_ = 0;
    // The running slide: from where, to which y, how long in all and how much is left.
    float slideFrom_ = 0, slideTo_ = 0, slideDuration_ = 0, slideLeft_ = 0;
    bool sliding_ = false;
};

}  // namespace game
