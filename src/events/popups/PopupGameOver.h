#pragma once
// An old end-of-run window kept for its template; the run result window shows the end of a run.
#include <string_view>

#include "src/ui/popups/Popup.h"

namespace game {

class PopupGameOver : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGameOver";
    static constexpr std::string_view kTemplateName = "PopupGameOver";

    int coinRewardAmount = 0;
    bool touchLocked = false;

    void onClickButtonRestart() {}
    void onClickButtonHome() {}
    bool onBackPress() override { return false; }
};

}  // namespace game
