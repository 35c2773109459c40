/*
 * Each index change goes through applyIndex, which also shows or hides the buttons. Call
 * setMaxCount before init: it only stores the count, and the buttons follow at the next
 * applyIndex.
 */
#pragma once
// Previous and next buttons that step an index through 0 ... count - 1 and hide at the ends.
#include <algorithm>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class UiPrevNext : public engine::Behaviour {
public:
    engine::GameObject* buttonPrev = nullptr;
    engine::GameObject* buttonNext = nullptr;

    int currentIndex() const { return currentIndex_; }
    UiPrevNext& setMaxCount(int maxCount) {
        count_ = maxCount;
        return *this;
    }
    // Takes itemIndex unclamped and does not run the callback, which hears only later clicks.
    void init(int itemIndex, std::function<void()> onSwitchCallback) {
        applyIndex(itemIndex);
        onSwitch_ = std::move(onSwitchCallback);
    }
    void onClickButtonNext() {
        // The outer max covers an empty range: with count_ 0 the min gives -1, and the index
        // becomes 0.
        applyIndex(std::max(std::min(currentIndex_ + 1, count_ - 1), 0));
        if (onSwitch_) onSwitch_();
    }
    void onClickButtonPrev() {
        applyIndex(std::max(currentIndex_ - 1, 0));
        if (onSwitch_) onSwitch_();
    }

private:
    int currentIndex_ = 0;
    int count_ = 0;
    std::function<void()> onSwitch_;

    void applyIndex(int a) {
        currentIndex_ = a;
        if (buttonPrev) buttonPrev->setActive(a > 0);
        if (buttonNext) buttonNext->setActive(a < count_ - 1);
    }
};

}  // namespace game
