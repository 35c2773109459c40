#pragma once
// What the buttons of one dialog showing do, filled in by its opener; setters chain.
#include <functional>
#include <utility>

namespace game {

class DialogListener {
public:
    std::function<void()> button1Action;     // the left (or only) button
    std::function<void()> button2Action;     // the right button
    std::function<void()> onClosedCallback;  // every time the dialog has closed
    bool isCallbackOnClosed = false;         // a button's callback waits for the close to end

    DialogListener& setActionOnButtonClick(std::function<void()> action) { return set(button1Action, std::move(action)); }
    DialogListener& setActionOnLeftButtonClick(std::function<void()> action) { return set(button1Action, std::move(action)); }
    DialogListener& setActionOnRightButtonClick(std::function<void()> action) { return set(button2Action, std::move(action)); }
    DialogListener& setIsCallbackOnClosed(bool value) {
        isCallbackOnClosed = value;
        return *this;
    }
    DialogListener& setOnClosedListener(std::function<void()> action) { return set(onClosedCallback, std::move(action)); }

private:
    DialogListener& set(std::function<void()>& slot, std::function<void()> action) {
        slot = std::move(action);
        return *this;
    }
};

}  // namespace game
