/*
 * Drives a popup through its life cycle with three routines and a few flags. Open starts the
 * PreOpen and Opened tasks; both Close forms here lead to startClosing, whose close task ends in
 * finishClosing. closing_ keeps a second close out, preOpenPending_ keeps PreOpen ahead of
 * PreClose, and openings_ shows finishClosing whether a callback has reopened the popup.
 */
#include "src/ui/popups/Popup.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/popups/BackPressHandler.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/TouchDownOneTime.h"

namespace game {

bool Popup::onBackPress() {
    Close();
    return BackPressHandler::BACK_PRESS_ENABLED;
}

void Popup::Open() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->turnOnLocalRaycastBlocker();
    if (!hasPrivateBackground) {
        if (!backgroundObject) {
            createBackground();
        } else if (auto* image = backgroundObject->getComponent<engine::Image>()) {
            image->crossFadeAlpha(1, kFadeSeconds, false);  // a close cut short had faded it out
        }
    }
    transform()->setAsLastSibling();
    // This also ends a close in progress, so its finishClosing cannot hide the popup just
    // reopened. That close will not clear closing_ any more, hence the reset on the next line.
    stopAllRoutines();
    closing_ = false;
    ++openings_;
    // Reopened while still active (its enable hook does not run again): back on the stack if the key took it off.
    BackPressHandler::addListener(this);
    preOpenPending_ = true;
    preOpen_ = startRoutine(preOpenTask(this));
    if (auto* animator = getComponent<engine::Animator>())
        animator->play(kOpenState);
    else
        onOpenWithoutAnimation();
    opened_ = startRoutine(openedTask(this));
}

void Popup::createBackground() {
    engine::GameObject* go = engine::GameObject::createUi("PopupBackground");
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(engine::Sprite::white());
    image->setColor(backgroundColor);
    // Without this instant drop to 0 the fade to 1 would have no change to show.
    image->crossFadeAlpha(0, 0, true);
    image->crossFadeAlpha(1, kFadeSeconds, false);
    if (auto* canvas = getComponentInParent<engine::Canvas>()) {
        go->transform()->setParent(canvas->transform(), false);
        go->transform()->setLocalScale({1, 1, 1});
        go->rectTransform()->stretchToParent();
        // Open moves the popup to the end right after this, so under a shared parent the
        // background lies beneath it.
        go->transform()->setAsLastSibling();
    }
    if (hideOnTouchOut) {
        auto* touch = go->addComponent<TouchDownOneTime>();
        touch->image = image;
        // The handler sits on another object than the popup, so it reaches the popup through a Ref
        // it can test.
        engine::Ref<Popup> self(this);
        touch->onTouchDown = [self] {
            if (Popup* popup = self.get()) popup->Close();
        };
    }
    backgroundObject = go;
}

void Popup::fadeOutBackground(float seconds) {
    if (hasPrivateBackground || !backgroundObject) return;
    if (auto* image = backgroundObject->getComponent<engine::Image>()) image->crossFadeAlpha(0, seconds, false);
}

void Popup::Close() { startClosing(); }

void Popup::Close(std::function<void()> onClosed) {
    // Tested before storing, so an ignored call cannot replace the callback of the close already
    // running; its own onClosed is dropped.
    if (closing_ || !isActiveAndEnabled()) return;
    closeCallback = std::move(onClosed);
    startClosing();
}

void Popup::startClosing() {
    if (closing_ || !isActiveAndEnabled()) return;
    closing_ = true;
    // Otherwise a close begun 0.1 s after Open would send PreClose first and Opened 0.2 s later.
    stopRoutine(opened_);
    if (preOpenPending_) {
        // Stopped first, or the routine would send PreOpen a second time on the next frame.
        stopRoutine(preOpen_);
        sendPreOpen();
    }
    // Must follow sendPreOpen, which clears this flag.
    isAnimating_ = true;
    if (auto* animator = getComponent<engine::Animator>()) {
        animator->play(kCloseState);
        fadeOutBackground(kCloseFadeSeconds);
        startCloseTask(kCloseWaitSeconds);
    } else {
        closeWithoutAnimation();
    }
}

// An override has to reach startCloseTask in the end; otherwise closing_ stays set and further
// closes are ignored until an Open or a deactivation.
void Popup::closeWithoutAnimation() { startCloseTask(0); }

void Popup::startCloseTask(double waitSeconds) { startRoutine(closeTask(this, waitSeconds)); }

void Popup::sendPreOpen() {
    preOpenPending_ = false;
    // Only a close sets this flag, so here it drops what a close cut short by Open left behind.
    isAnimating_ = false;
    notify(PopupAction::PreOpen);
}

void Popup::notify(PopupAction action) {
    if (popupListener) {
        auto listener = popupListener;  // it may replace itself
        listener(action);
    }
    onPopupAction(action);
}

engine::Routine Popup::preOpenTask(Popup* self) {
    co_await engine::nextFrame();
    self->sendPreOpen();
}

engine::Routine Popup::openedTask(Popup* self) {
    co_await engine::seconds(kOpenedSeconds);
    self->notify(PopupAction::Opened);
}

engine::Routine Popup::closeTask(Popup* self, double waitSeconds) {
    self->notify(PopupAction::PreClose);
    co_await engine::seconds(waitSeconds);
    self->finishClosing();
}

void Popup::finishClosing() {
    // Read before the callbacks run: if it is 3 and one of them calls Open, openings_ becomes 4
    // and the hiding below is skipped.
    const unsigned opening = openings_;
    if (engine::GameObject* background = backgroundObject.get()) engine::Object::destroy(background);
    // Emptied before the callbacks, so a reopening from one of them creates a new background
    // instead of fading in the destroyed one.
    backgroundObject = {};
    // Each slot is emptied before its call, so a callback can store a successor in its own slot
    // without losing it afterwards.
    if (auto callback = std::exchange(closeCallback, {})) callback();
    if (auto listener = std::exchange(popupListener, {})) listener(PopupAction::Closed);
    if (auto listener = std::exchange(onClosedListener, {})) listener();
    // A callback (a queue's next step) has opened this same popup again: it stays open.
    if (opening != openings_ || isDestroyed()) return;
    onPopupAction(PopupAction::Closed);
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->checkToTurnOffLocalRaycastBlocker(gameObject());
    isAnimating_ = false;
    // Still true during the callbacks above, so a Close made from one of them is ignored unless
    // Open came first.
    closing_ = false;
    hide();
}

void Popup::hide() {
    if (destroyOnHide)
        engine::Object::destroy(gameObject());
    else
        gameObject()->setActive(false);
}

void Popup::onEnable() { BackPressHandler::addListener(this); }

void Popup::onDisable() {
    BackPressHandler::removeListener(this);
    // Its timed tasks end with the deactivation: a close cut short this way is over.
    closing_ = false;
    // Otherwise a close after the next activation could deliver a PreOpen left from the earlier
    // opening.
    preOpenPending_ = false;
}

}  // namespace game
