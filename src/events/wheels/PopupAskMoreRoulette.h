#pragma once
// The golden roulette's offer of one more spin for a rewarded ad. Either button runs its action and then
// closes; the back key closes with neither.
#include <functional>
#include <string_view>

#include "src/ui/popups/Popup.h"

namespace game {

class PopupAskMoreRoulette : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupAskMoreRoulette";
    static constexpr std::string_view kTemplateName = "PopupAskMoreRoulette";

    void setCallBack(std::function<void()> ads_, std::function<void()> decline_);
    void onClickSpinAD();
    void onClickDecline();

private:
    std::function<void()> ads;
    std::function<void()> decline;
};

}  // namespace game
