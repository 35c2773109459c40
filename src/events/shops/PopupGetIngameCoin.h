#pragma once
// Account diamonds for run coins, a few times per run. The count left is read when the window starts and
// lowered once it has closed after an exchange.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupGetIngameCoin : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGetIngameCoin";
    static constexpr std::string_view kTemplateName = "PopupGetIngameCoin";
    static constexpr int kDiamondPrice = 60;
    static constexpr int kCoinAmount = 30;

    engine::Ref<engine::Button> buttonWatch;

    void Open() override;
    void onClickButton();
    void onPopupAction(PopupAction action) override;

private:
    bool exchanged_ = false;
};

}  // namespace game
