#pragma once
// Asks to confirm a sale at a shown price; confirming closes the window, then runs the action when set.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupConfirmSellSpell : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupConfirmSellSpell";
    static constexpr std::string_view kTemplateName = "PopupConfirmSellSpell";

    engine::Ref<engine::Text> textPrice;
    std::function<void()> confirmCallback;

    void setData(int price, std::function<void()> onConfirm);
    void onClickButtonConfirm();
};

}  // namespace game
