#pragma once
// A paywall in front of an action: account diamonds or a rewarded ad run the opener's action after the
// window has closed.
#include <functional>
#include <string_view>

#include "src/ui/popups/Popup.h"

namespace game {

class PopupGetIngameBlock : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGetIngameBlock";
    static constexpr std::string_view kTemplateName = "PopupGetIngameBlock";
    static constexpr int kDiamondPrice = 60;
    static constexpr std::string_view kAdItemId = "ingame_block";

    static PopupGetIngameBlock* show(std::function<void()> onRequestSuccess);
    void setData(std::function<void()> callback_) { callback = std::move(callback_); }
    void onClickButtonDiamond();
    void onClickButtonWatchAd();

private:
    void payAndClose();

    std::function<void()> callback;
    bool paid_ = false;
};

}  // namespace game
