#pragma once
// A receiver of the device back key (Escape on the desktop), stacked in BackPressHandler.
namespace game {

class BackPressListener {
public:
    virtual ~BackPressListener() = default;
    // True: handled, take this receiver off the stack. False: keep it and swallow the key.
    virtual bool onBackPress() = 0;
};

}  // namespace game
