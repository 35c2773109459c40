#pragma once
// The base of the board's mini-game windows. Each opening is a fresh object (counters come from
// construction), the board's die is held while the window is up, and the run is handed back once, when it
// has closed: the die comes back on (for a window the board opened) and the opener's callBack runs.
// A window the board opens by name gets no data from its opener; it sets itself up with its defaults on
// its first frame instead. Waits of the game run on the run's clock, so pause and game speed act on them.
#include <functional>

#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/Popup.h"

namespace game {

class MiniGamePopup : public Popup, public IEventListener<OnRollingDice> {
public:
    // False for a window another mini-game opened: the die stays with that one.
    bool holdsBoard = true;

    void awake() override;
    void start() override;
    void Open() override;
    void onEnable() override;
    void onDisable() override;
    // The board may hand the die back while this window is up (a tile's event ends as its window opens):
    // the window keeps it until it hands the run back itself.
    void OnEvent(OnRollingDice e) override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

    bool isHandedBack() const { return handedBack_; }

protected:
    // T's window from the factory, handed callBack and the rest through its setData; without a window,
    // callBack runs at once, so the run goes on.
    template <class T, class... Rest>
    static T* openWith(std::function<void()> callBack, Rest... rest) {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        T* popup = canvas ? canvas->showPopup<T>() : nullptr;
        if (popup) popup->setData(std::move(callBack), rest...);
        else if (callBack) callBack();
        return popup;
    }
    // The same for a window that takes no data.
    template <class T>
    static T* openWith() {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        T* popup = canvas ? canvas->showPopup<T>() : nullptr;
        if (popup) popup->setData();
        return popup;
    }
    // The defaults of an opening by name.
    virtual void setUpWithoutData() {}
    // Called once, at Closed, before the run is handed back: pay what is still pending.
    virtual void onClosed() {}
    void markSetUp() { setUp_ = true; }
    void setCallBack(std::function<void()> callback) { callBack_ = std::move(callback); }
    // action after seconds of run time; dropped when this window is gone by then.
    void runWait(float seconds, std::function<void()> action);
    // The run clock's step of this frame (the engine's scaled step when no run is on).
    static float runDeltaTime();

private:
    void handBack();

    std::function<void()> callBack_;
    bool setUp_ = false;
    bool handedBack_ = false;
};

}  // namespace game
