#pragma once
// The base of every popup window. Its life cycle, in scaled time:
//   Open      blocker on, dim background made (alpha 0 at once, to backgroundColor's alpha over 0.3 s),
//             drawn last, earlier timed tasks stopped, open state played (or onOpenWithoutAnimation)
//   PreOpen   one frame after Open
//   Opened    0.3 s after Open, unless a close has started before then
//   PreClose  at once when a close starts; an animated close fades the background out over 0.2 s
//   Closed    0.3 s later (animated) or on the next frame (plain): background destroyed, closeCallback,
//             listener told Closed, onClosedListener, onPopupAction(Closed), blocker check, hide
// Listeners always hear PreOpen before PreClose: a close in the frame of Open delivers the pending PreOpen
// first. A close while one runs is ignored, and closeCallback runs once, at the close it was given to.
// The timed tasks are routines on the popup: deactivating or destroying it stops them.
#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "src/ui/popups/BackPressListener.h"
#include "src/ui/popups/PopupAction.h"

namespace engine {
class GameObject;
}

namespace game {

class Popup : public engine::Behaviour, public BackPressListener {
public:
    static constexpr std::string_view kCacheKey = "game::Popup";
    // The base class opens only under a custom id (the folder joined with the id).
    static constexpr std::string_view kTemplateName = "Popup";
    static constexpr std::string_view kOpenState = "Open";
    static constexpr std::string_view kCloseState = "Close";
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr double kOpenedSeconds = 0.3;
    static constexpr float kCloseFadeSeconds = 0.2f;
    static constexpr double kCloseWaitSeconds = 0.3;

    engine::Color backgroundColor{0, 0, 0, 220.0f / 255.0f};
    bool hasPrivateBackground = false;
    bool hideOnTouchOut = false;
    bool destroyOnHide = true;
    bool preventCaching = false;
    engine::Ref<engine::GameObject> backgroundObject;
    std::function<void(PopupAction)> popupListener;   // cleared once it has heard Closed
    std::function<void()> onClosedListener;           // runs once at the end of a close
    std::function<void()> closeCallback;              // set by Close(onClosed); runs at the end of that close

    bool isAnimating() const { return isAnimating_; }
    // True from the start of a close until its end (or until an Open cancels it).
    bool isClosing() const { return closing_; }

    bool onBackPress() override;
    virtual void Open();
    void onDisable() override;
    void onEnable() override;
    virtual void closeWithoutAnimation();
    virtual void onPopupAction(PopupAction) {}
    virtual void hide();
    virtual void Close();
    virtual void onOpenWithoutAnimation() {}

    // Stores onClosed and starts the close directly, past any override of Close().
    void Close(std::function<void()> onClosed);
    void setPopupListener(std::function<void(PopupAction)> listener) { popupListener = std::move(listener); }
    void setOnClosedListener(std::function<void()> listener) { onClosedListener = std::move(listener); }

protected:
    // Starts the close task: PreClose now, the Closed steps after waitSeconds (0: the next frame).
    void startCloseTask(double waitSeconds);

private:
    void createBackground();
    void fadeOutBackground(float seconds);
    void startClosing();
    void sendPreOpen();
    void notify(PopupAction action);
    void finishClosing();
    static engine::Routine preOpenTask(Popup* self);
    static engine::Routine openedTask(Popup* self);
    static engine::Routine closeTask(Popup* self, double waitSeconds);

    bool isAnimating_ = false;
    bool closing_ = false;
    bool preOpenPending_ = false;
    unsigned openings_ = 0;
    engine::RoutineHandle preOpen_, opened_;
};

}  // namespace game
